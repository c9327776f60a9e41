#pragma once

#include <string_view>

#include "host/references.h"

enum Encoding { EncodingUTF16 = 0x100, EncodingASCII = 0x600, EncodingRawBytes = 0xFFFF };

// A host string with its own copy of the bytes. No bytes give nil, which is the host's empty string.
StringReference NewHostString(const void* bytes, int length, Encoding encoding);
StringReference NewHostString(std::string_view text);

// The text is read in place, and is followed by a zero character.
const Byte* HostStringText(REALstring string);
int HostStringLength(REALstring string);

StringReference FolderItemPathUTF16(REALobject folderItem);
