// Times each text routine of plix on a 64 MB buffer against a plain memcpy of the same buffer in
// the same run, and prints the ratios. Each time is the best of several runs.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "plix/plix.h"

namespace {

constexpr std::size_t kSize = 64u << 20;
constexpr int kRuns = 7;

// A markup-dense page: short lines with indentation, trailing blanks, a tag or entity every dozen
// bytes, and a comment.
constexpr const char* kMarkupPage =
    "<HTML>\r\n"
    "  <HEAD><TITLE>Quarterly report &amp; outlook</TITLE></HEAD>  \r\n"
    "<BODY bgcolor=\"#FFFFFF\">\r\n"
    "\t<P>The first quarter's sales rose by 4&nbsp;% over last year's, while costs \r\n"
    "    stayed level.<BR>Details follow in the tables below. </P>\r\n"
    "<!-- figures checked by the finance team -->\r\n"
    "  <TABLE border=\"1\"><TR><TD>North</TD><TD>&lt;12&gt;</TD></TR></TABLE>   \r\n"
    "It&#039;s a well-known fact &#151; mid-year results &copy; matter most.\r\n"
    "</BODY>\r\n</HTML>\r\n";

// An article: long lines of prose with a little inline markup.
constexpr const char* kArticlePage =
    "<P>Quillory keeps every document in a tab of its own, so that a page of notes, a style sheet "
    "and the HTML file that uses it stay open side by side. The editor remembers the caret of each "
    "one across sessions, and the recent-files list brings back what was open last time.</P>\r\n"
    "    <P>Its HTML tools insert the <B>common tags</B> with one click: paragraphs, line breaks, "
    "links and images, each with the caret placed where the next word belongs. Stripping the tags "
    "again gives the plain text of a page &mdash; handy when quoting it in a mail.</P>  \r\n"
    "\r\n";

// `page` repeated to fill kSize bytes, followed by a NUL.
std::vector<char> MakeText(const char* page) {
  std::vector<char> text(kSize + 1);
  const std::size_t size = std::strlen(page);
  for (std::size_t o = 0; o < kSize; o += size) {
    std::memcpy(text.data() + o, page, std::min(size, kSize - o));
  }
  text[kSize] = '\0';
  return text;
}

// The best time of kRuns runs of `work`, in milliseconds.
double BestMilliseconds(const std::function<void()>& work) {
  double best = 1e300;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    best = std::min(best, elapsed.count());
  }
  return best;
}

// Times every routine on `page` repeated to 64 MB, as multiples of the time of a memcpy.
void Measure(const char* title, const char* page) {
  const std::vector<char> source = MakeText(page);
  std::vector<char> target(kSize + 1);
  std::vector<char> in_place = source;
  std::int32_t length = 0;

  const double copy = BestMilliseconds([&] { std::memcpy(target.data(), source.data(), kSize); });
  std::printf("%s\n%-18s %8.1f ms\n", title, "memcpy", copy);

  struct Routine {
    const char* name;
    std::function<void()> work;
  };
  const auto copying = [&](auto routine) {
    return [&, routine] { routine(source.data(), kSize, target.data(), &length); };
  };
  const auto converting = [&](auto routine) {
    return [&, routine] { routine(in_place.data(), kSize); };
  };
  const Routine routines[] = {
      {"vokUpperCase", converting(vokUpperCase)},
      {"vokLowerCase", converting(vokLowerCase)},
      {"vokInvertCase", converting(vokInvertCase)},
      {"vokCapitalize", converting(vokCapitalize)},
      {"vokTrimTrailText", copying(vokTrimTrailText)},
      {"vokTrimLeadText", copying(vokTrimLeadText)},
      {"vokTrimBothText", copying(vokTrimBothText)},
      {"vokStripHTMLTags", copying(vokStripHTMLTags)},
  };
  for (const Routine& routine : routines) {
    const double time = BestMilliseconds(routine.work);
    std::printf("%-18s %8.1f ms %6.2fx memcpy\n", routine.name, time, time / copy);
  }
  // Reading the results keeps the compiler from dropping any of the work.
  std::printf("(checksum %d)\n\n", target[kSize / 3] + in_place[kSize / 2] + length % 7);
}

}  // namespace

int main() {
  Measure("Markup-dense page", kMarkupPage);
  Measure("Article page", kArticlePage);
  return 0;
}
