// Shared numbers of the version blocks.
#pragma once
#define QUILLORY_COMPANY "Quillory Software"
