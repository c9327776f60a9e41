// Pictures that live in a scratch file or the page file, with one window of rows in memory at a time.
#pragma once

#include "picture/picture.h"

void InitAllocationGranularity();

void ConstructMapped(REALobject self, int width, int height, int format, int blockSize, REALobject filePath);

// The setter of the MappingBlockSize property.
void AssignMappingBlockSize(REALobject self, Word param, int size);

// Gives a picture whose mapping fields are set a window of its own, over its row 0.
void MapFirstWindow(PictureKZV& picture);

void UnmapRows(PictureKZV& picture);

// Closes the mapping that the picture owns, and empties and deletes its file. No window may be mapped.
void ReleaseMapping(PictureKZV& picture);
