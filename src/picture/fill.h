// Clearing, filling and inverting. Of a value that goes into a channel, only the low byte counts.
#pragma once

#include "host/types.h"

void ClearAll(REALobject self);
void ClearRect(REALobject self, int x, int y, int width, int height);

void FillAll(REALobject self, int value);
void FillRect(REALobject self, int x, int y, int width, int height, int value);

void FillAllRGB(REALobject self, int red, int green, int blue);
void FillAllRGBA(REALobject self, int red, int green, int blue, int alpha);
void FillRectRGB(REALobject self, int x, int y, int width, int height, int red, int green, int blue);
void FillRectRGBA(REALobject self, int x, int y, int width, int height, int red, int green, int blue,
                  int alpha);

void FillAllColour(REALobject self, Colour colour);
void FillAllColourAlpha(REALobject self, Colour colour, int alpha);
void FillRectColour(REALobject self, int x, int y, int width, int height, Colour colour);
void FillRectColourAlpha(REALobject self, int x, int y, int width, int height, Colour colour, int alpha);

void Invert(REALobject self);
void InvertRect(REALobject self, int x, int y, int width, int height);
