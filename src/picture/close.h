#pragma once

#include "picture/picture.h"

// The Close method and the class's destructor; a second call finds nothing to do. Every view made from the
// picture, directly or through other views, loses its storage with it.
void Close(REALobject self);

// Makes `view` one of those that lose their storage when `parent` closes.
void CloseAlongWith(PictureKZV& parent, PictureKZV& view);
