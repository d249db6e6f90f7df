// The pictures of the main and HTML bar image lists.
#pragma once
#include "ui/image_list.h"

void FillMainImages(ui::ImageList& list);
void FillHtmlImages(ui::ImageList& list);
// The colour menu's pictures: squares of the sixteen colours at 0 to 15, and the default scheme's
// at kDefaultSchemeImage; the places between stay empty.
void FillColorImages(ui::ImageList& list);
constexpr int kDefaultSchemeImage = 36;
