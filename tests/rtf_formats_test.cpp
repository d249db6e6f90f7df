#include <gtest/gtest.h>

#include <string>

#include "tests/case_name.h"
#include "ui/rtf_formats.h"

namespace {

const std::string kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\\deflang1033\\deflangfe1033{\\fonttbl{\\f0 Arial;}"
    "{\\f1\\fcharset0 Courier New;}}\r\n{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue0;}"
    "\r\n{\\*\\generator Wine Riched20 2.0;}\r\n";

std::string Doc(const std::string& body) { return kHeader + body + "}"; }

// The formats of a text, or a failure naming the text.
rtf_formats::Runs Formats(const std::string& rtf) {
  const std::optional<rtf_formats::Runs> runs = rtf_formats::Read(rtf);
  EXPECT_TRUE(runs.has_value()) << rtf;
  return runs.value_or(rtf_formats::Runs{});
}

TEST(RtfFormats, GiveEveryCharacterItsFormatAndParagraph) {
  const rtf_formats::Runs runs = Formats(
      Doc("\\pard\\sl-240\\slmult1 \\b\\lang1033\\fs20\\f0 ab\\cf1 c\\par\r\n"
          "\\pard\\qc\\sl-240\\slmult1 \\b0\\cf0 d\\tab\\'e9\\{\r\n"));
  ASSERT_EQ(runs.Length(), 9u) << "a, b, c, CR LF, d, tab, e acute, brace";
  const auto& all = runs.All();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].length, 2u);
  EXPECT_EQ(all[1].length, 3u) << "c and its paragraph mark are bold red";
  EXPECT_NE(all[0].character, all[1].character);
  EXPECT_EQ(all[0].paragraph, all[1].paragraph);
  EXPECT_NE(all[1].paragraph, all[2].paragraph) << "the second paragraph is centred";
  EXPECT_EQ(all[2].length, 4u);
}

// Stored differences that do not change how a character looks do not count.
struct AlikeCase {
  const char* name;
  std::string first, second;
  bool alike;
};

const AlikeCase kAlikeCases[] = {
    {"NoUnderlineKindWithoutUnderline", Doc("\\fs20\\f0 a\\ulnone b"), Doc("\\fs20\\f0 ab"), true},
    {"UnderlineKindsDiffer", Doc("\\fs20\\f0\\ul a"), Doc("\\fs20\\f0\\uld a"), false},
    {"AutomaticColourIsColourZero", Doc("\\fs20\\f0\\cf1 a\\cf0 b"), Doc("\\fs20\\f0\\cf1 a\\cf2\\cf0 b"), true},
    {"ExplicitBlackIsNotAutomatic", Doc("\\fs20\\f0\\cf2 a"), Doc("\\fs20\\f0 a"), false},
    {"BoldOffIsPlain", Doc("\\fs20\\f0\\b a\\b0 b"), Doc("\\fs20\\f0{\\b a}b"), true},
    {"FontsCountByNameNotNumber", Doc("\\fs20\\f1 a"),
     "{\\rtf1{\\fonttbl{\\f5\\fcharset0 Courier New;}}\\fs20\\f5 a}", true},
    {"SizesDiffer", Doc("\\fs20\\f0 a"), Doc("\\fs22\\f0 a"), false},
    {"ColoursCountByValue", Doc("\\fs20\\f0\\cf1 a"),
     "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"
     "\\fs20\\f0\\cf2 a}",
     true},
    {"SingleLineSpacingIsEveryParagraphs", Doc("\\pard\\sl-240\\slmult1 \\fs20\\f0 a"),
     Doc("\\fs20\\f0 a"), true},
    {"OtherLineSpacingCounts", Doc("\\pard\\sl-360\\slmult1 \\fs20\\f0 a"), Doc("\\fs20\\f0 a"), false},
    {"ParagraphWordsCount", Doc("\\pard\\qc\\fs20\\f0 a"), Doc("\\pard\\fs20\\f0 a"), false},
    {"UnicodeCharacterWithItsStandIn", Doc("\\fs20\\f0 a\\u8364\\'80b"), Doc("\\fs20\\f0 a?b"), true},
};

class RtfFormatsAlike : public testing::TestWithParam<AlikeCase> {};

TEST_P(RtfFormatsAlike, CountOnlyWhatShows) {
  const AlikeCase& c = GetParam();
  EXPECT_EQ(Formats(c.first) == Formats(c.second), c.alike);
}

INSTANTIATE_TEST_SUITE_P(Texts, RtfFormatsAlike, testing::ValuesIn(kAlikeCases),
                         CaseName<AlikeCase>);

TEST(RtfFormats, PiecesReadAsTheWholeWhenEachStartsFromWhatTheWriterAssumes) {
  // The writer starts each piece from plain, automatic-colour text: "c" is written without "\b".
  const rtf_formats::Runs whole = Formats(Doc("\\fs20\\f0\\b ab\\b0 c\\par d"));
  rtf_formats::Runs joined = Formats(Doc("\\fs20\\f0\\b ab"));
  const rtf_formats::Runs tail = Formats(Doc("\\fs20\\f0 c\\par d"));
  joined.AppendSlice(tail, 0, tail.Length());
  EXPECT_EQ(joined, whole);
  EXPECT_EQ(whole.Text(), "abc\r\nd");
  EXPECT_EQ(whole.ParagraphStart(2), 0u);
  EXPECT_EQ(whole.ParagraphStart(5), 5u);
  EXPECT_EQ(joined.ParagraphStart(5), 5u) << "paragraph marks come along with a slice";
  EXPECT_EQ(whole.FirstDifference(joined), std::string::npos);
  EXPECT_EQ(whole.FirstDifference(Formats(Doc("\\fs20\\f0\\b abc\\par d"))), 2u);
  rtf_formats::Runs slice;
  slice.AppendSlice(whole, 1, 3);
  EXPECT_EQ(slice.Length(), 2u);
  EXPECT_EQ(slice.All().size(), 2u) << "b bold, c plain";
}

TEST(RtfFormats, NothingForWhatTheReaderDoesNotFollow) {
  EXPECT_FALSE(rtf_formats::Read(Doc("\\trowd\\cellx100\\intbl a\\cell\\row")));
  EXPECT_FALSE(rtf_formats::Read(Doc("a\\bin2 xyb")));
  EXPECT_FALSE(rtf_formats::Read(Doc("{\\b a{\\object\\objemb{\\*\\objdata 01}{\\result{\\pict 01}}}b}\\par c")))
      << "the control loses the mark after such an object";
  EXPECT_FALSE(rtf_formats::Read(Doc("a{\\pict\\wmetafile8\\picw100\\pich100 0100090000030c000000}b")))
      << "a character where the control can draw the picture, else nothing";
  EXPECT_FALSE(rtf_formats::Read("{\\rtf1 a"));
  EXPECT_FALSE(rtf_formats::Read("a}"));
  EXPECT_TRUE(rtf_formats::Read(Doc("a{\\*\\unknown 0102}b")));
}

// A line break is a blank of its own in the control, counted among the characters before the
// ones after it: a character written as \'hh or \uN with its fallback is one, a paragraph mark two.
TEST(RtfFormats, LineBreaksStandWhereTheControlHoldsThem) {
  const std::optional<rtf_formats::Unwritten> breaks = rtf_formats::FindUnwritten(
      Doc("\\pard ab\\line\r\n\\b c\\'e9\\u946?\\par\r\n\\line\r\nd\\line\r\ne"));
  ASSERT_TRUE(breaks.has_value());
  EXPECT_EQ(breaks->at, (std::vector<size_t>{2, 8, 10}));
  EXPECT_EQ(breaks->length, 12u);
  // Pictures too, whose formats the writer does not write either.
  const std::optional<rtf_formats::Unwritten> pictures =
      rtf_formats::FindUnwritten(Doc("\\pard a{\\*\\shppict{\\pict\\emfblip 01}}b\\line c"));
  ASSERT_TRUE(pictures.has_value());
  EXPECT_EQ(pictures->at, (std::vector<size_t>{1, 3}));
  EXPECT_FALSE(rtf_formats::Read(Doc("ab\\line\r\nc"))) << "a line break's format is not written";
  EXPECT_FALSE(rtf_formats::FindUnwritten(Doc("a\\line\r\n\\trowd\\intbl b\\cell\\row")));
}

// What the control shows of the words that no writing of its own holds, as the bare control
// shows them: fields are nothing, and so is the rest of the group they stand
// in; a page's or a section's end is a paragraph mark; marks of the page layout are nothing;
// joiners and marks of direction are characters.
struct ShownCase {
  const char* name;
  std::string body;
  std::string text;  // "?" for a character given by its number, "\v" for a line break
};

const ShownCase kShownCases[] = {
    {"Field",
     "aa {\\field{\\*\\fldinst {\\b HYPERLINK \"x\"}}{\\fldrslt {\\ul\\cf1 link}}} bb\\par cc",
     "aa  bb\r\ncc"},
    {"FieldWithoutStar", "aa {\\field{\\fldinst PAGE}{\\fldrslt 7\\par x}} bb", "aa  bb"},
    {"FieldAfterWordsOfItsGroup", "aa {\\b x\\field{\\*\\fldinst PAGE}{\\fldrslt 7} y} bb",
     "aa x bb"},
    {"FieldResultAlone", "aa {\\fldrslt 7} bb {\\result r} cc", "aa  bb  cc"},
    {"PageAndSection", "one\\page two\\sect\\sectd\\pgwsxn12240 three", "one\r\ntwo\r\nthree"},
    {"LayoutMarks", "a\\chpgn b\\chdate c\\column d\\softline e\\qmspace f", "abcdef"},
    {"JoinersAndDirection", "a\\zwj b\\zwnj c\\ltrmark d\\rtlmark e", "a?b?c?d?e"},
};

class ShownText : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownText, IsWhatTheControlShows) {
  const std::optional<rtf_formats::Runs> runs = rtf_formats::Read(Doc("\\pard " + GetParam().body));
  ASSERT_TRUE(runs.has_value());
  EXPECT_EQ(runs->Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Words, ShownText, testing::ValuesIn(kShownCases), CaseName<ShownCase>);

// Read with its pictures, a text has a character for each picture the control holds: a picture,
// and the picture of a shape as the control writes one, not the picture for other readers.
TEST(RtfFormats, PicturesReadAsCharactersOfTheirOwn) {
  const std::string picture = "{\\pict\\wmetafile8\\picw100 0100}";
  const std::string rtf =
      Doc("\\pard a" + picture + "\\b b{\\*\\shppict" + picture + "}{\\nonshppict" + picture + "}c");
  const std::optional<rtf_formats::Runs> runs = rtf_formats::ReadWithLineBreaksAndPictures(rtf);
  ASSERT_TRUE(runs.has_value());
  EXPECT_EQ(runs->Text(), "a\x01" "b\x01" "c");
  EXPECT_EQ(runs->At(3)->character, runs->At(2)->character) << "bold, where it stands";
  EXPECT_FALSE(rtf_formats::ReadWithLineBreaks(rtf)) << "not followed without them";
}

// A text that the control wrote, read with its pictures' data: the same picture written with
// other line ends reads alike; another picture, or the same one elsewhere, does not.
TEST(RtfFormats, WrittenPicturesDifferByTheirData) {
  const auto written = [](const std::string& before, const std::string& data) {
    return Doc("\\pard " + before + "{\\*\\shppict{\\pict\\emfblip\\picw100\\pich100\r\n" + data +
               "\r\n}}b\\line c\\par");
  };
  const std::optional<rtf_formats::Runs> picture = rtf_formats::ReadWrittenWithLineBreaks(written("a", "0102\r\n0304"));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->Text(), "a\x01" "b\vc\r\n");
  const std::optional<rtf_formats::Runs> wrapped = rtf_formats::ReadWrittenWithLineBreaks(written("a", "01020304"));
  ASSERT_TRUE(wrapped.has_value());
  EXPECT_EQ(picture->FirstDifference(*wrapped), std::string::npos);
  const std::optional<rtf_formats::Runs> other = rtf_formats::ReadWrittenWithLineBreaks(written("a", "01020305"));
  ASSERT_TRUE(other.has_value());
  EXPECT_EQ(picture->FirstDifference(*other), 1u) << "the picture's data differ";
  const std::optional<rtf_formats::Runs> moved = rtf_formats::ReadWrittenWithLineBreaks(written("ab", "01020304"));
  ASSERT_TRUE(moved.has_value());
  EXPECT_NE(moved->FirstDifference(*picture), std::string::npos);
  // Without the data, pictures are characters alike.
  EXPECT_EQ(rtf_formats::ReadWithLineBreaksAndPictures(written("a", "0102"))
                ->FirstDifference(*rtf_formats::ReadWithLineBreaksAndPictures(written("a", "0103"))),
            std::string::npos);
  // Binary data, which the reader cannot pass over.
  EXPECT_FALSE(rtf_formats::ReadWritten(Doc("a{\\pict\\emfblip\\bin2 {}}b")));
  // Without line breaks a text with one is not followed; the one without reads its picture.
  EXPECT_FALSE(rtf_formats::ReadWritten(written("a", "01")));
  const std::optional<rtf_formats::Runs> noBreak =
      rtf_formats::ReadWritten(Doc("a{\\*\\shppict{\\pict\\emfblip 01{\\*\\blipuid 7}}}b"));
  ASSERT_TRUE(noBreak.has_value());
  EXPECT_EQ(noBreak->Text(), "a\x01" "b");
}

// A slice keeps the data of the pictures in it, and where they stand in it; a picture's format is
// the writer's to leave out, like a line break's.
TEST(RtfFormats, PicturesKeepTheirDataThroughSlices) {
  const std::string rtf = Doc("\\pard a{\\*\\shppict{\\pict 01}}\\b b{\\*\\shppict{\\pict 02}}c");
  const std::optional<rtf_formats::Runs> whole = rtf_formats::ReadWritten(rtf);
  ASSERT_TRUE(whole.has_value());
  rtf_formats::Runs pieces;
  pieces.AppendSlice(*whole, 0, 2);
  pieces.AppendSlice(*whole, 2, whole->Length());
  EXPECT_EQ(pieces.FirstDifference(*whole), std::string::npos);
  rtf_formats::Runs swapped;
  swapped.AppendSlice(*whole, 0, 1);
  swapped.AppendSlice(*whole, 3, 4);
  swapped.AppendSlice(*whole, 2, 3);
  swapped.AppendSlice(*whole, 1, 2);
  swapped.AppendSlice(*whole, 4, 5);
  EXPECT_EQ(swapped.Text(), whole->Text());
  EXPECT_EQ(swapped.FirstDifference(*whole), 1u) << "the two pictures change places";
  // A bold picture after plain text takes the plain format, and keeps its data.
  std::optional<rtf_formats::Runs> bold = rtf_formats::ReadWritten(Doc("\\pard a{\\b{\\*\\shppict{\\pict 01}}}b"));
  ASSERT_TRUE(bold.has_value());
  EXPECT_NE(bold->At(1)->character, bold->At(0)->character);
  bold->GiveUnwrittenTheFormatBefore();
  EXPECT_EQ(bold->At(1)->character, bold->At(0)->character);
  EXPECT_EQ(bold->FirstDifference(*rtf_formats::ReadWritten(Doc("\\pard a{\\*\\shppict{\\pict 01}}b"))),
            std::string::npos);
  EXPECT_EQ(bold->FirstDifference(*rtf_formats::ReadWritten(Doc("\\pard a{\\*\\shppict{\\pict 02}}b"))), 1u);
}

// Read with its line breaks, a text has each where the control holds one, in the format reached.
TEST(RtfFormats, LineBreaksReadAsCharactersOfTheirOwn) {
  const std::optional<rtf_formats::Runs> runs =
      rtf_formats::ReadWithLineBreaks(Doc("\\pard ab\\line\r\n\\b c\\line\\par d"));
  ASSERT_TRUE(runs.has_value());
  EXPECT_EQ(runs->Text(), "ab\vc\v\r\nd");
  EXPECT_EQ(runs->At(2)->character, runs->At(0)->character) << "plain where it stands";
  EXPECT_EQ(runs->At(4)->character, runs->At(3)->character) << "bold after the bold c";
  const std::optional<rtf_formats::Unwritten> breaks =
      rtf_formats::FindUnwritten(Doc("\\pard ab\\line\r\n\\b c\\line\\par d"));
  ASSERT_TRUE(breaks.has_value());
  EXPECT_EQ(breaks->at, (std::vector<size_t>{2, 4}));
}

struct MendCase {
  const char* name;
  std::string written, mended;
};

// The writer's "\liO\fiS" (O the later lines' offset, S the first line's indent) becomes
// "\li(S+O)\fi(-O)", which the reader takes back to the same S and O.
const MendCase kMendCases[] = {
    {"FirstLineIndentOnly", "\\pard\\sl-240\\slmult1\\fi720 x", "\\pard\\sl-240\\slmult1\\li720 x"},
    {"HangingIndent", "\\pard\\li360\\fi360 x", "\\pard\\li720\\fi-360 x"},
    {"NegativeOffset", "\\pard\\sl-240\\slmult1\\li-360\\fi720 x",
     "\\pard\\sl-240\\slmult1\\li360\\fi360 x"},
    {"OffsetOnly", "\\pard\\li720 x", "\\pard\\li720\\fi-720 x"},
    {"OtherWordsStay", "\\pard\\qc\\li400\\fi-200\\ri100\\tx1000 x",
     "\\pard\\qc\\ri100\\tx1000\\li200\\fi-400 x"},
    {"EndedByACharacterWord", "\\pard\\fi720\\b x", "\\pard\\li720\\b x"},
    {"CancellingOut", "\\pard\\li-300\\fi300 x", "\\pard\\fi300 x"},
    {"NoIndents", "\\pard\\qc x\\par\\pard\\qr y", "\\pard\\qc x\\par\\pard\\qr y"},
    {"EscapedBackslashIsText", "\\\\pard\\fi720 x", "\\\\pard\\fi720 x"},
    {"EveryParagraph", "\\pard\\fi100 a\\par\\pard\\fi200 b", "\\pard\\li100 a\\par\\pard\\li200 b"},
    // A numbered paragraph's groups stand between "\\pard" and its words.
    {"NumberedParagraph",
     "\\pard{\\pntext\\f1 \\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}\\sl-240\\slmult1\\li360\\fi360 x",
     "\\pard{\\pntext\\f1 \\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}\\sl-240\\slmult1\\li720\\fi-360 x"},
    {"OtherGroupEndsTheWords", "\\pard\\qc{\\b y}\\fi720 x", "\\pard\\qc{\\b y}\\fi720 x"},
    // Indents that come to nothing after a number's group: its blank would be text there.
    // Indents that come to nothing before text with no blank: the word before stays apart from it.
    {"NothingLeftBeforeText", "\\pard\\li0z", "\\pard z"},
    {"NothingLeftAfterAGroup", "\\pard{\\pntext\\f2 x}\\li0 y", "\\pard{\\pntext\\f2 x}y"},
};

class RtfMendIndents : public testing::TestWithParam<MendCase> {};

TEST_P(RtfMendIndents, WritesWhatTheReaderTakesForTheIndentsHeld) {
  EXPECT_EQ(rtf_formats::MendIndents(GetParam().written), GetParam().mended);
}

INSTANTIATE_TEST_SUITE_P(Texts, RtfMendIndents, testing::ValuesIn(kMendCases),
                         CaseName<MendCase>);

}  // namespace

namespace {

// Code pages for the tests: 1252 as Latin-1, and 932 with one pair (82 A0, a hiragana "a").
const rtf_formats::CodePages kTestPages{
    [](int page, std::string_view bytes) {
      if (page == 932 && bytes == "\x82\xa0") return std::u16string(1, u'\u3042');
      if (bytes.size() != 1) return std::u16string();
      return std::u16string(1, static_cast<char16_t>(static_cast<unsigned char>(bytes[0])));
    },
    [](int page, unsigned char byte) { return page == 932 && byte == 0x82; }};

constexpr char kPagesHeader[] =
    "{\\rtf1\\ansi\\ansicpg1252\\uc1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset128 Gothic;}}\r\n";

// Wine's writer wrote a Greek alpha as "a" and a beta as the byte of "ß": written as themselves.
TEST(RtfKeepCharacters, LookAlikesAreWrittenAsTheCharactersHeld) {
  const std::string rtf = std::string(kPagesHeader) + "\\f0 x a\\'df {\\f1 \\'82\\'a0}\\par\r\n}";
  const std::u16string held = u"x \u03b1\u03b2 \u3042\r\n";
  EXPECT_EQ(rtf_formats::KeepCharacters(rtf, held, kTestPages),
            std::string(kPagesHeader) + "\\f0 x \\u945?\\u946? {\\f1 \\'82\\'a0}\\par\r\n}");
}

// A table's row, which the control holds as its cells' text, a tab for each cell and a lone CR,
// and which its writer writes as a paragraph, keeps its characters, as do the lines after it.
TEST(RtfKeepCharacters, RowsWrittenAsParagraphsKeepTheCharactersHeld) {
  const std::string rtf =
      std::string(kPagesHeader) + "\\f0 a\\'df\\tab \\tab \\par\r\nx\\'df\\par\r\n}";
  const std::u16string held = u"\u03b1\u03b2\t\t\rx\u03b2\r\n";
  EXPECT_EQ(rtf_formats::KeepCharacters(rtf, held, kTestPages),
            std::string(kPagesHeader) + "\\f0 \\u945?\\u946?\\tab \\tab \\par\r\nx\\u946?\\par\r\n}");
}

// A picture, as the writer writes one, is one character held: the characters after it keep theirs.
TEST(RtfKeepCharacters, PicturesAreOneCharacterEach) {
  const std::string rtf = std::string(kPagesHeader) +
                          "\\f0 a{\\*\\shppict{\\pict\\emfblip\\picw10 01a2\r\n}}\\'df{\\pict 03}x\\par\r\n}";
  const std::u16string held = u"a \u03b2 x\r\n";
  EXPECT_EQ(rtf_formats::KeepCharacters(rtf, held, kTestPages),
            std::string(kPagesHeader) +
                "\\f0 a{\\*\\shppict{\\pict\\emfblip\\picw10 01a2\r\n}}\\u946?{\\pict 03}x\\par\r\n}");
}

// What does not line up with the characters held stays as it is.
TEST(RtfKeepCharacters, TextThatDoesNotLineUpStaysAsItIs) {
  const std::string rtf = std::string(kPagesHeader) + "\\f0 abc\\par\r\n}";
  EXPECT_EQ(rtf_formats::KeepCharacters(rtf, u"\u03b1", kTestPages), rtf);
  const std::string table = std::string(kPagesHeader) + "\\f0 a\\cell b\\row}";
  EXPECT_EQ(rtf_formats::KeepCharacters(table, u"\u03b1b", kTestPages), table);
}

}  // namespace

namespace {

// The writer's piece told to start from plain formats: the words go before its first paragraph,
// after the tables; a text with characters before any paragraph's words gets none.
TEST(RtfPlainStart, WordsGoBeforeTheFirstParagraph) {
  const std::string piece = Doc("\\pard\\sl-240\\slmult1 \\lang1033\\fs20\\f0 ab\\par\r\n\\pard cd");
  const std::optional<std::string> plain = rtf_formats::WithPlainStart(piece);
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(*plain, kHeader + std::string(rtf_formats::kPlainStart) +
                        "\\pard\\sl-240\\slmult1 \\lang1033\\fs20\\f0 ab\\par\r\n\\pard cd}");
  EXPECT_FALSE(rtf_formats::WithPlainStart(Doc("xy\\pard z")).has_value());
  EXPECT_FALSE(rtf_formats::WithPlainStart(Doc("{\\b x}")).has_value()) << "no paragraph at all";
  // A piece that begins with characters written as words: a tab, the end of a paragraph.
  EXPECT_FALSE(rtf_formats::WithPlainStart(Doc("\\tab\\pard x")).has_value());
  EXPECT_FALSE(rtf_formats::WithPlainStart(Doc("\\par\r\n\\pard x")).has_value());
}

// A piece whose first paragraphs the writer wrote without words (they have the format of the
// paragraph before the piece) gets the words of its first paragraph before its text, after the
// tables; one that begins with a paragraph's words stays as it is. The words of a text's first
// paragraph, a numbered one's number as told among them.
TEST(RtfParagraphWords, FirstParagraphWordsGoBeforeThePiecesText) {
  const std::string words = "\\pard\\qc\\sl-240\\slmult1 ";
  const struct {
    std::string piece;
    std::string expected;
  } cases[] = {
      {Doc("\\b\\lang1033\\fs20\\f0 ab\\par\r\ncd\\par\r\n\\pard\\sl-240\\slmult1 ef"),
       Doc(words + "\\b\\lang1033\\fs20\\f0 ab\\par\r\ncd\\par\r\n\\pard\\sl-240\\slmult1 ef")},
      {Doc("xy\\par z"), Doc(words + "xy\\par z")},
      {Doc("{\\*\\shppict{\\pict\\emfblip 0102}} x"), Doc(words + "{\\*\\shppict{\\pict\\emfblip 0102}} x")},
      {Doc("\\pard\\qr ab\\par cd"), Doc("\\pard\\qr ab\\par cd")},
      // A text that is a destination as a whole.
      {"{\\*\\gen ab\\par}", "{\\*\\gen ab\\par}"},
  };
  for (const auto& c : cases) EXPECT_EQ(rtf_formats::WithFirstParagraphWords(c.piece, words), c.expected) << c.piece;
  EXPECT_EQ(rtf_formats::FirstParagraphWords(Doc("\\pard\\qc\\li180\\tx720 \\b ab\\par")),
            "\\pard\\qc\\li180\\tx720 ");
  EXPECT_EQ(rtf_formats::FirstParagraphWords(Doc("\\pard\\qc\\par")), "\\pard\\qc ");
  // A numbered paragraph's number as told, without the number as shown.
  EXPECT_EQ(rtf_formats::FirstParagraphWords(
                Doc("\\pard{\\pntext\\f1 \\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}\\sl-240 ab")),
            "\\pard{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}\\sl-240 ");
  EXPECT_EQ(rtf_formats::FirstParagraphWords(Doc("\\pard{\\*\\pn\\pnlvlblt}ab")), "\\pard{\\*\\pn\\pnlvlblt}");
  EXPECT_FALSE(rtf_formats::FirstParagraphWords(Doc("ab")).has_value());
  // The number as shown is passed over, as the control passes over it; the number as told is
  // the paragraph's.
  const rtf_formats::Runs numbered = Formats(
      Doc("\\pard{\\pntext\\f1 \\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}\\fi360 ab\\par"));
  EXPECT_EQ(numbered.Text(), "ab\r\n");
  EXPECT_NE(numbered.All().front().paragraph.find("pnlvlblt"), std::string::npos);
  // Read back, the paragraphs before the piece's first words of its own take the words given.
  const rtf_formats::Runs runs = Formats(rtf_formats::WithFirstParagraphWords(Doc("ab\\par cd\\par\\pard ef"), words));
  EXPECT_EQ(runs.All().front().paragraph, Formats(Doc(words + "x")).All().front().paragraph);
}

// Each font's first character, with the family its table names; a paragraph mark counts only
// for a font that has no other character, a line break or a tab (whose formats the writer does
// not write) never.
TEST(RtfFontFamilies, FirstCharacterOfEachFontWithItsFamily) {
  const std::string rtf =
      "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}"
      "{\\f2 Unused;}{\\f3\\froman Times;}{\\f4\\fdecor Marks;}}"
      "\\pard\\f0 ab\\f1\\par\r\n\\line\\tab c\\f3 d\\f0 e\\f4\\par}";
  const std::optional<std::vector<rtf_formats::FontUse>> uses = rtf_formats::FirstFontUses(rtf);
  ASSERT_TRUE(uses.has_value());
  ASSERT_EQ(uses->size(), 4u) << "the unused font has no character";
  EXPECT_EQ((*uses)[3].font, 4);
  EXPECT_EQ((*uses)[3].at, 9u) << "the mark after e";
  EXPECT_EQ((*uses)[3].family, 0x50);
  EXPECT_EQ((*uses)[0].font, 0);
  EXPECT_EQ((*uses)[0].at, 0u);
  EXPECT_EQ((*uses)[0].family, 0x20);
  EXPECT_EQ((*uses)[1].font, 1);
  EXPECT_EQ((*uses)[1].at, 6u) << "after a, b, the mark (two), the line break and the tab";
  EXPECT_EQ((*uses)[1].family, 0x31);
  EXPECT_EQ((*uses)[2].font, 3);
  EXPECT_EQ((*uses)[2].at, 7u);
  EXPECT_EQ((*uses)[2].family, 0x10);
  EXPECT_FALSE(rtf_formats::FirstFontUses("{\\rtf1 {\\b x}").has_value()) << "unbalanced";
}

// The families go into the table as the words that name them, after each font's number; a piece
// that the writer wrote names none until then.
TEST(RtfFontFamilies, NamedInTheTable) {
  const std::string written =
      "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset0 Courier New;}{\\f2 Symbol;}}\r\n"
      "\\pard\\f0 a\\f1 b\\f2 c\\par}";
  EXPECT_FALSE(rtf_formats::NamesFontFamilies(written));
  const std::string named = rtf_formats::WithFontFamilies(written, {{0, 0x22}, {1, 0x30}, {2, 0}});
  EXPECT_EQ(named,
            "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\fmodern\\fcharset0 "
            "Courier New;}{\\f2 Symbol;}}\r\n\\pard\\f0 a\\f1 b\\f2 c\\par}");
  EXPECT_TRUE(rtf_formats::NamesFontFamilies(named));
  const std::optional<std::vector<rtf_formats::FontUse>> uses = rtf_formats::FirstFontUses(named);
  ASSERT_TRUE(uses.has_value());
  ASSERT_EQ(uses->size(), 3u);
  EXPECT_EQ((*uses)[0].family, 0x22);
  EXPECT_EQ((*uses)[1].family, 0x30);
  EXPECT_EQ((*uses)[2].family, 0);
  // Families are no part of a format as the reader compares formats.
  EXPECT_EQ(rtf_formats::Read(named), rtf_formats::Read(written));
}

}  // namespace
