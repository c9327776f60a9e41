#include "host/strings.h"

// The host's string record, as far as we read it. That the fourth word is the length is our assumption.
struct HostString {
    Word references;
    const Byte* buffer;  // the text begins at the second byte
    Word capacity;
    Word length;
};

StringReference NewHostString(const void* bytes, int length, Encoding encoding) {
    if (!bytes || length == 0) return nullptr;
    StringReference string(REALBuildString(bytes, length));
    if (string) REALSetStringEncoding(string.get(), encoding);
    return string;
}

StringReference NewHostString(std::string_view text) {
    return NewHostString(text.data(), static_cast<int>(text.size()), EncodingASCII);
}

const Byte* HostStringText(REALstring string) {
    static constexpr Byte empty[2] = {};
    return string ? string->buffer + 1 : empty;
}

int HostStringLength(REALstring string) { return string ? static_cast<int>(string->length) : 0; }

StringReference FolderItemPathUTF16(REALobject folderItem) {
    if (!folderItem) return nullptr;
    const StringReference path(REALpathFromFolderItem(folderItem));
    return StringReference(path ? REALConvertString(path.get(), EncodingUTF16) : nullptr);
}
