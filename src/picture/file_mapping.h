// Pictures that live in a scratch file or the page file, with one window of rows in memory at a time.
#pragma once

#include <algorithm>

#include "picture/picture.h"

void InitAllocationGranularity();

void ConstructMapped(REALobject self, int width, int height, int format, int blockSize, REALobject filePath);

// The setter of the MappingBlockSize property.
void AssignMappingBlockSize(REALobject self, Word param, int size);

// Gives a picture whose mapping fields are set a window of its own, over its row 0.
void MapFirstWindow(PictureKZV& picture);

// How many rows in a run can be visited over and over, wherever they lie, before the window has to keep
// moving. Of a picture in memory, any number.
int RowsInReach(const PictureKZV& picture);

// Whether a filter that looks at so many rows for each pixel would keep the window moving.
inline bool OutreachesWindow(const PictureKZV& picture, Int64 rows) {
    return std::min<Int64>(rows, picture.Height) > RowsInReach(picture);
}

void UnmapRows(PictureKZV& picture);

// Closes the mapping that the picture owns, and empties and deletes its file. No window may be mapped.
void ReleaseMapping(PictureKZV& picture);
