/*
 * Plays a tool three times on a source that shrinks under it. Each round writes the source anew,
 * because the round before cut it, and arms TruncateOnRead before the tool starts.
 */
#include "SourceEndsDuringRun.h"

#include "SegyFile.h"
#include "TempDir.h"
#include "TruncateOnRead.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace testsupport {

void ExpectSourceEndingDuringRunLeavesNoOutput(const std::string& source, const std::string& output,
                                               const std::function<ScriptRun()>& runTool,
                                               const std::string& doneMessage) {
    const SegyLayout layout{.ns = 1000, .traces = 3};
    const int64_t length = TraceLength(layout);
    // A trace takes 240 + 4000 = 4240 bytes, so the cuts fall at 3600, 7940 and 16319.
    for (const int64_t size : {int64_t{3600}, 3600 + length + 100, 3600 + 3 * length - 1}) {
        SCOPED_TRACE("source cut to " + std::to_string(size) + " bytes");
        WriteBytes(source, MakeSegy(layout));
        TruncateOnRead cut(source, 3600, size);
        ScriptRun run = runTool();
        // Without the cut the run would simply succeed, and the checks below would mislead.
        ASSERT_TRUE(cut.Fired());
        EXPECT_TRUE(run.Has("message \"源数据读取失败,输出文件已删除!\"")) << run.Text();
        EXPECT_FALSE(run.Has("message " + Quote(doneMessage)));
        EXPECT_EQ(run.transcript.back(), "closed 1");
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

} // namespace testsupport
