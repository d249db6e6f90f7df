// The pictures of the main and HTML bar image lists.
#pragma once
#include "image_list.h"

void FillMainImages(ui::ImageList& list);
void FillHtmlImages(ui::ImageList& list);
