// The pictures of the main image list.
#pragma once
#include "image_list.h"

void FillMainImages(ui::ImageList& list);
