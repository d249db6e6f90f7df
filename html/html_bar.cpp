// The HTML bar's string table.
#include <string>

#include "html_bar_defaults.h"
#include "main_window.h"

void TForm1::ResetHtmlBarClips(UserItems* table, bool all, int index) {
  if (all) {
    table->Clear();
    for (const char* text : kHtmlBarDefaults) table->Add(text, 0, "", 0);
  } else if (index >= 0 && index < kHtmlBarStringCount) {
    const char* text = kHtmlBarDefaults[index];
    table->SetKey(index, text, static_cast<int32_t>(std::char_traits<char>::length(text)));
  }
}
