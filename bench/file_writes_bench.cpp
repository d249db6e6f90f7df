// The writes that look at a file's read-only mark first and put a new file in place of the old one
// (the HTML bar strings and the clip libraries, the settings file, the backup copy), each against
// the bare write of the same bytes in place in the same run. Arguments: the number of clips of the
// library (default 100000) and the size of the copied file in MB (default 5).
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/lists/file_bytes.h"
#include "app/lists/user_items.h"
#include "app/lists/vok_list.h"
#include "html/html_bar_defaults.h"
#include "ui/file_io.h"
#include "ui/ini_file.h"

namespace {

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds for `rounds` runs of `body`.
template <typename Body>
double Timed(int rounds, Body body) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i)
    if (!body(i)) {
      std::printf("WRONG: a write failed\n");
      std::exit(1);
    }
  return Since(start);
}

// The bytes written in place, as a plain "wb" write does.
bool WriteInPlace(const std::string& path, const std::string& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

std::string Bytes(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  std::string data;
  if (!file) return data;
  char chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) data.append(chunk, got);
  std::fclose(file);
  return data;
}

// The road before this version, for comparison: the old file stepped aside under a second name
// while the new one took its place.
bool EarlierReplace(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".saving", aside = path + ".replaced";
  if (!WriteInPlace(temporary, bytes)) return false;
  if (std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  std::remove(aside.c_str());
  if (std::rename(path.c_str(), aside.c_str()) != 0) return false;
  if (std::rename(temporary.c_str(), path.c_str()) != 0) return false;
  std::remove(aside.c_str());
  return true;
}

void Report(const char* what, int rounds, double road, double bare) {
  std::printf("%-46s %5d x: %8.2f ms each, bare write %8.2f ms (%.2fx)\n", what, rounds,
              road * 1000 / rounds, bare * 1000 / rounds, road / bare);
}

}  // namespace

int main(int argc, char** argv) {
  const int clips = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int megabytes = argc > 2 ? std::atoi(argv[2]) : 5;
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  const std::string base = std::string(folder) + "file_writes_bench_";

  // The HTML bar strings at exit: 23 short pairs.
  UserItems strings;
  for (const char* text : kHtmlBarDefaults) strings.Add(text, 0, "", 0);
  const std::string hbctt = base + "hbctt.ini", hbcttBare = base + "hbctt_bare.ini";
  strings.SaveToFile(hbctt, "HTML Bar Clips");
  const std::string hbcttBytes = Bytes(hbctt);
  for (int pass = 0; pass < 3; ++pass) {
    const double bare = Timed(300, [&](int) { return WriteInPlace(hbcttBare, hbcttBytes); });
    const double road =
        Timed(300, [&](int) { return strings.SaveToFile(hbctt, "HTML Bar Clips"); });
    Report("HTML bar strings (hbctt.ini)", 300, road, bare);
  }

  // A user clip library of many clips, saved by every Clip Box command that changes it.
  VokList library;
  library.SetTitle("Bench");
  for (int i = 0; i < clips; ++i)
    library.Add(("clip " + std::to_string(i)).c_str(), "<p class=\"x\">^|</p>\r\nsecond line");
  const std::string ctt = base + "library.ctt", cttBare = base + "library_bare.ctt";
  library.SaveToFile(ctt);
  const std::string cttBytes = Bytes(ctt);
  std::printf("clip library: %d clips, %zu bytes\n", clips, cttBytes.size());
  for (int pass = 0; pass < 3; ++pass) {
    const double bare = Timed(20, [&](int) { return WriteInPlace(cttBare, cttBytes); });
    const double road = Timed(20, [&](int) { return file_bytes::ReplaceContents(ctt, cttBytes); });
    const double earlier = Timed(20, [&](int) { return EarlierReplace(ctt, cttBytes); });
    const double save = Timed(20, [&](int) { return library.SaveToFile(ctt); });
    Report("clip library (.ctt), its bytes", 20, road, bare);
    Report("  the earlier road (old file set aside)", 20, earlier, bare);
    Report("  the list's save (bytes built, then written)", 20, save, bare);
  }

  // The settings file: the keys that an exit writes, one write each.
  const std::string ini = base + "settings.ini", iniBare = base + "settings_bare.ini";
  ui::IniFile settings(ini);
  for (int pass = 0; pass < 3; ++pass) {
    const double bare = Timed(200, [&](int i) {
      return WritePrivateProfileStringA(("S" + std::to_string(i % 11)).c_str(),
                                        ("Key" + std::to_string(i)).c_str(),
                                        std::to_string(pass * 1000 + i).c_str(),
                                        iniBare.c_str()) != 0;
    });
    const double road = Timed(200, [&](int i) {
      settings.WriteString("S" + std::to_string(i % 11), "Key" + std::to_string(i),
                           std::to_string(pass * 1000 + i));
      return true;
    });
    Report("settings file, one key", 200, road, bare);
  }

  // The backup copy before a save (and Save Copy As): onto an existing copy.
  const std::string document = base + "document.txt", backup = base + "document.bak",
                    backupBare = base + "document_bare.bak";
  std::string text;
  while (text.size() < static_cast<size_t>(megabytes) << 20)
    text += "a line of a document that is saved with a backup copy first\r\n";
  WriteInPlace(document, text);
  CopyFileA(document.c_str(), backup.c_str(), FALSE);
  CopyFileA(document.c_str(), backupBare.c_str(), FALSE);
  for (int pass = 0; pass < 3; ++pass) {
    const double bare = Timed(20, [&](int) {
      return CopyFileA(document.c_str(), backupBare.c_str(), FALSE) != 0;
    });
    const double road = Timed(20, [&](int) { return ui::CopyOnto(document, backup); });
    char what[64];
    std::snprintf(what, sizeof what, "backup copy of %d MB (CopyFile in place)", megabytes);
    Report(what, 20, road, bare);
  }
  if (Bytes(backup) != text || Bytes(ctt) != cttBytes || Bytes(hbctt) != hbcttBytes)
    std::printf("WRONG: a file does not hold what was written\n");

  for (const std::string& path : {hbctt, hbcttBare, ctt, cttBare, ini, iniBare, document, backup,
                                  backupBare})
    DeleteFileA(path.c_str());
  return 0;
}
