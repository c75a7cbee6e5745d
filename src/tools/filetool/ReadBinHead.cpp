#include "tools/filetool/ReadBinHead.h"

#include "segy/ByteOrder.h"
#include "tools/filetool/OpenFile.h"

namespace tools {

bool ReadBinHead(const std::string& sourceFile, segy::SegyBinHead& binHead) {
    OpenFile source(rtl::FileOpenRead(sourceFile));
    if (!source.IsOpen())
        return false;
    // What a short source lacks reads as zero bytes, so that the header comes from this source
    // alone and not partly from the one loaded before.
    segy::SegyBinHead read;
    if (rtl::FileSeek(source.Handle(), segy::BinHeadOffset, rtl::SeekOrigin::Begin) >= 0)
        rtl::FileRead(source.Handle(), read.bytes.data(), segy::BinHeadSize);
    segy::SwapBinHead(read);
    binHead = read;
    return true;
}

} // namespace tools
