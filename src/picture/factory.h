// How result pictures are made: by the owner's factory, else by the default factory, else on the heap.
#pragma once

#include "host/references.h"
#include "picture/picture.h"

extern EventDefinition NewPictureKZVEvent;

// A Valid picture, or nil. A factory is the user's code, and may ignore the size and format asked for.
Reference CreatePictureWithFactory(const PictureKZV* owner, int width, int height, int format);

// An object whose record is still all zero, or nil.
Reference NewPictureObject();

REALobject CreatePictureKZV(REALobject self, int width, int height, int format);
REALobject CreatePictureKZVWithoutOwner(int width, int height, int format);
void SetFactory(REALobject factory);
