#include "tools/filetool/ReadBinHead.h"

#include "segy/ByteOrder.h"
#include "tools/filetool/OpenFile.h"

namespace tools {

bool ReadBinHead(const std::string& sourceFile, segy::SegyBinHead& binHead) {
    OpenFile source(rtl::FileOpenRead(sourceFile));
    if (!source.IsOpen())
        return false;
    if (rtl::FileSeek(source.Handle(), segy::BinHeadOffset, rtl::SeekOrigin::Begin) >= 0)
        rtl::FileRead(source.Handle(), binHead.bytes.data(), segy::BinHeadSize);
    segy::SwapBinHead(binHead);
    return true;
}

} // namespace tools
