// Rows and whole images as memory blocks and strings. Unlike the rest of Lumari, they can raise.
#pragma once

#include "host/types.h"

// The stored row: lent in place, copied out, copied in.
REALobject RawRow(REALobject self, int index);
REALobject Row(REALobject self, int index);
void SetRow(REALobject self, int index, REALobject block);

// The picture's own pixels, converted to or from any format.
REALobject RowInFormat(REALobject self, int index, int format);
void SetRowInFormat(REALobject self, int index, int format, REALobject block);

REALobject RowInFormatInverting(REALobject self, int index, int format, HostBoolean invertAlpha);
void SetRowInFormatInverting(REALobject self, int index, int format, HostBoolean invertAlpha,
                             REALobject block);

REALstring RowStringInFormat(REALobject self, int index, int format);
void SetRowStringInFormat(REALobject self, int index, int format, REALstring bytes);

REALstring DataStringInFormat(REALobject self, int format);
void SetDataStringInFormat(REALobject self, int format, REALstring bytes);
