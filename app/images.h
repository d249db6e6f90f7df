// The pictures of the main and HTML bar image lists.
#pragma once
#include "image_list.h"

void FillMainImages(ui::ImageList& list);
void FillHtmlImages(ui::ImageList& list);
// The colour menu's pictures: squares of the sixteen colours, then the default scheme's.
void FillColorImages(ui::ImageList& list);
