/*
 * Fills VokList libraries with default clips: HTML elements, HTML attributes, HTML selectors, CSS
 * items, font names and character entities. Each Init function sets a title and adds key and text
 * pairs from a constant table in the anonymous namespace, building the text where the table holds
 * only a name. A "^|" in a text is the caret mark that HasCaretMark looks for when the clip is
 * inserted. The selector library walks the element table past its first two entries, so that
 * table's head and order shape two libraries. Font names come from the caller's list of installed
 * fonts rather than from a table.
 */
#include "app/lists/clip_defaults.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <span>
#include <string_view>

namespace clip_defaults {
namespace {

// A clip whose text is null is an element wrapped around the caret: "<B>^|</B>" for "B" and for
// "- B", the mark of a deprecated element.
struct Clip {
  // The name the list shows; a leading "- " marks a deprecated entry and is not part of the
  // element name.
  const char* key;
  // The inserted text, with CR LF line breaks; null when InitHtmlElements is to build it with
  // WrappedElement.
  const char* text;
};

// The pieces joined into one string.
std::string Join(std::initializer_list<std::string_view> pieces) {
  // Appends the pieces in order into one string; an empty list gives an empty string.
  std::string joined;
  for (std::string_view piece : pieces) joined += piece;
  return joined;
}

// Builds the caret-wrapped element for a name, e.g. "- CENTER" gives "<CENTER>^|</CENTER>" and
// "TD" gives "<TD>^|</TD>".
std::string WrappedElement(std::string_view key) {
  // The "- " mark belongs to the key only; left in, it would end up inside both tags.
  if (key.starts_with("- ")) key.remove_prefix(2);
  return Join({"<", key, ">^|</", key, ">"});
}

// InitHtmlSelectors skips the first two entries by position, so "!DOCTYPE" and the comment must
// stay at the head; every later key becomes a selector in this order.
constexpr Clip kHtmlElements[] = {
    {"!DOCTYPE", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"},
    {"<!--  -->", "<!-- ^| -->"},
    {"- APPLET", "<APPLET code=\"^|\" width=\"\" height=\"\">\r\n\r\n</APPLET>"},
    {"- BASEFONT", "<BASEFONT face=\"^|\" size=\"\" lang=\"\">"},
    {"- CENTER", nullptr},
    {"- DIR", nullptr},
    {"- FONT", "<FONT face=\"\" size=\"\" color=\"\">^|</FONT>"},
    {"- ISINDEX", "<ISINDEX prompt=\"^|\">"},
    {"- MENU", nullptr},
    {"- S", nullptr},
    {"- STRIKE", nullptr},
    {"- U", nullptr},
    {"A", "<A href=\"\" target=\"_top\">^|</A>"},
    {"ABBR", nullptr},
    {"ACRONYM", nullptr},
    {"ADDRESS", nullptr},
    {"AREA", "<AREA name=\"^|\" coords=\"\" href=\"\">"},
    {"B", nullptr},
    {"BASE", "<BASE href=\"^|\">"},
    {"BDO", "<BDO dir=\"\">^|</BDO>"},
    {"BIG", nullptr},
    {"BLOCKQUOTE", nullptr},
    {"BODY",
     "<BODY bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" alink=\"#FF0000\" "
     "vlink=\"#800080\">\r\n^|\r\n</BODY>"},
    {"BR", "<BR>"},
    {"BUTTON", nullptr},
    {"CAPTION", "<CAPTION align=\"\" valign=\"\">^|</CAPTION>"},
    {"CITE", nullptr},
    {"CODE", nullptr},
    {"COL", "<COL align=\"\" span=\"\">^|</COL>"},
    {"COLGROUP", "<COLGROUP align=\"\" span=\"\">^|</COLGROUP>"},
    {"DD", "<DD>"},
    {"DEL", nullptr},
    {"DFN", nullptr},
    {"DIV", "<DIV id=\"\" style=\"\">^|</DIV>"},
    {"DL", "<DL>\r\n  <DT> ^|\r\n    <DD>\r\n    <DD>\r\n</DL>"},
    {"DT", "<DT>"},
    {"EM", nullptr},
    {"FIELDSET", "<FIELDSET>\r\n    <LEGEND>^|</LEGEND>\r\n</FIELDSET>"},
    {"FRAME", "<FRAME src=\"^|\" name=\"\" id=\"\">"},
    {"FRAMESET",
     "<FRAMESET rows=\"^|,\" cols=\",\">\r\n    <FRAME src=\"\" name=\"\">\r\n"
     "    <FRAME src=\"\" name=\"\">\r\n\r\n    <NOFRAMES>\r\n"
     "        <P>Your browser does not support frames.\r\n    </NOFRAMES>\r\n</FRAMESET>\r\n"},
    {"FORM", "<FORM action=\"\" method=\"POST\">\r\n^|\r\n</FORM>\r\n"},
    {"H1", nullptr},
    {"H2", nullptr},
    {"H3", nullptr},
    {"H4", nullptr},
    {"H5", nullptr},
    {"H6", nullptr},
    {"HEAD", "<HEAD>\r\n^|\r\n</HEAD>"},
    {"HR", "<HR width=\"100%\" size=\"^|\" color=\"\" noshade>"},
    {"HTML", "<HTML>\r\n^|\r\n</HTML>"},
    {"I", nullptr},
    // The stray "</A>" in the frame fallback text is part of the library as users have it.
    {"IFRAME",
     "<IFRAME src=\"^|\" width=\"\" height=\"\" scrolling=\"auto\" frameborder=\"1\">\r\n"
     "  [Your web browser does not support frames or is currently configured\r\n"
     "  not to display frames.</A>]\r\n</IFRAME>\r\n"},
    {"IMG", "<IMG border=\"0\" src=\"^|\" alt=\"\">"},
    {"INPUT", "<INPUT type=\"text\" name=\"^|\" value=\"\">"},
    {"INS", nullptr},
    {"KBD", nullptr},
    {"LABEL", nullptr},
    {"LEGEND", "<LEGEND align=\"\">^|</LEGEND>"},
    {"LI", "<LI>"},
    {"LINK", "<LINK rel=\"^|\" href=\"\" type=\"\">"},
    {"MAP", "<MAP name=\"^|\">\r\n</MAP>"},
    {"META", "<META name=\"^|\" content=\"\">"},
    {"NOFRAMES", nullptr},
    {"NOSCRIPT", nullptr},
    {"OBJECT", "<OBJECT id=\"\" width=\"\" height=\"\" classid=\"\">\r\n^|\r\n</OBJECT>"},
    {"OL", "<OL>\r\n    <LI> ^|\r\n    <LI>\r\n</OL>"},
    {"OPTGROUP", "<OPTGROUP label=\"\">\r\n^|\r\n</OPTGROUP>"},
    {"OPTION", "<OPTION value=\"\">^|</OPTION>"},
    {"P", "<P>\r\n^|\r\n</P>"},
    {"PARAM", "<PARAM name=\"^|\" value=\"\">"},
    {"PRE", "\r\n<PRE>\r\n^|\r\n</PRE>\r\n"},
    {"Q", nullptr},
    {"SAMP", nullptr},
    {"SCRIPT", "<SCRIPT language=\"JavaScript\" src=\"^|\">\r\n</SCRIPT>"},
    {"SELECT", "<SELECT name=\"\">^|</SELECT>"},
    {"SMALL", nullptr},
    {"SPAN", "<SPAN id=\"\" style=\"\">^|</SPAN>"},
    {"STRONG", nullptr},
    {"STYLE", "<STYLE type=\"text/css\">\r\n^|\r\n</STYLE>"},
    {"SUB", nullptr},
    {"SUP", nullptr},
    {"TABLE", "<TABLE border=\"1\" align=\"center\" width=\"100%\">\r\n^|\r\n</TABLE>"},
    {"TBODY", "<TBODY align=\"\" bgcolor=\"\" id=\"\" valign=\"\">^|</TBODY>"},
    {"TD", nullptr},
    {"TEXTAREA", "<TEXTAREA name=\"\">^|</TEXTAREA>"},
    {"TFOOT", "<TFOOT align=\"\" valign=\"\">^|</TFOOT>"},
    {"TH", "<TH align=\"\" rowspan=\"\" valign=\"\">^|</TH>"},
    {"THEAD", "<THEAD align=\"\" valign=\"\">^|</THEAD>"},
    {"TITLE", nullptr},
    {"TR", "<TR>\r\n^|\r\n</TR>"},
    {"TT", nullptr},
    {"UL", "<UL>\r\n    <LI> ^|\r\n    <LI>\r\n</UL>"},
    {"VAR", nullptr},
};

// Listed under a "- " key, ahead of kAttributes; an entry ending in '=' takes a value, the others
// are boolean.
constexpr const char* kDeprecatedAttributes[] = {
    "alink=",  "background=", "bgcolor=", "clear=", "code=",    "color=", "compact", "face=",
    "hspace=", "language=",   "link=",    "name=",  "noshade",  "nowrap", "object=", "prompt=",
    "start=",  "text=",       "type=",    "value=", "version=", "vlink=", "vspace=",
};

// Current attributes, listed under their own names; the same '=' rule decides between a valued and
// a bare insertion.
constexpr const char* kAttributes[] = {
    "abbr=",        "accept-charset=", "accept=",   "accesskey=",   "action=",       "align=",
    "alt=",         "archive=",        "axis=",     "border=",      "cellpadding=",  "cellspacing=",
    "char=",        "charoff=",        "charset=",  "checked",      "cite=",         "class=",
    "classid=",     "codebase=",       "codetype=", "cols=",        "colspan=",      "content=",
    "coords=",      "data=",           "datetime=", "declare",      "defer",         "dir=",
    "disabled",     "enctype=",        "for=",      "frame=",       "frameborder=",  "headers=",
    "height=",      "hidden=",         "href=",     "hreflang=",    "http-equiv=",   "id=",
    "ismap",        "label=",          "lang=",     "longdesc=",    "marginheight=", "marginwidth=",
    "maxlength=",   "media=",          "method=",   "multiple",     "nohref",        "noresize=",
    "onblur=",      "onchange=",       "onclick=",  "ondblclick=",  "onfocus=",      "onkeydown=",
    "onkeypress=",  "onkeyup=",        "onload=",   "onmousedown=", "onmousemove=",  "onmouseout=",
    "onmouseover=", "onmouseup=",      "onreset=",  "onselect=",    "onsubmit=",     "onunload=",
    "profile=",     "readonly",        "rel=",      "rev=",         "rows=",         "rowspan=",
    "rules=",       "scheme=",         "scope=",    "scrolling=",   "selected",      "shape=",
    "size=",        "span=",           "src=",      "standby=",     "style=",        "summary=",
    "tabindex=",    "target=",         "title=",    "usemap=",      "valign=",       "valuetype=",
    "width=",
};

// An attribute that takes a value is inserted with the caret between its quotes; a boolean one is
// inserted bare, without the leading blank.
std::string AttributeText(std::string_view attribute) {
  // A boolean attribute such as "checked" is inserted exactly as listed, with no caret mark.
  if (!attribute.ends_with('=')) return std::string(attribute);
  // "href=" gives " href=\"^|\"": a leading blank, then the caret between empty quotes.
  return Join({" ", attribute, "\"^|\""});
}

// Selectors whose key is the bare element name, without the braces the others show.
constexpr std::string_view kBareSelectorKeys[] = {"BR",       "BUTTON",   "META",
                                                  "NOFRAMES", "NOSCRIPT", "OBJECT"};

// "P" gives "P { ^| }", the caret inside the braces.
std::string RuleText(std::string_view selector) { return Join({selector, " { ^| }"}); }
// "P" gives "P {}", the key the list shows for the rule.
std::string RuleKey(std::string_view selector) { return Join({selector, " {}"}); }

// Added only to the CSS Level 2 library, each as a rule with RuleKey and RuleText.
constexpr const char* kPseudoSelectors[] = {
    ":active", ":before", ":first", ":first-child", ":first-letter", ":first-line", ":focus",
    ":hover",  ":lang",   ":left",  ":link",        ":right",        ":visited",
};

// One CSS property and the levels whose library lists it.
struct CssProperty {
  const char* name;
  // True keeps the property out of the Level 1 library; InitCssItems skips it there.
  bool level2Only;
};

// Named values for level2Only, so each table row reads as its level.
constexpr bool kAllLevels = false;
constexpr bool kLevel2Only = true;

// Added in this order after any Level 2 at-rules and pseudo-selectors.
constexpr CssProperty kCssProperties[] = {
    {"azimuth", kLevel2Only},
    {"background", kAllLevels},
    {"background-attachment", kAllLevels},
    {"background-color", kAllLevels},
    {"background-image", kAllLevels},
    {"background-position", kAllLevels},
    {"background-repeat", kAllLevels},
    {"border", kAllLevels},
    {"border-bottom", kAllLevels},
    {"border-bottom-color", kLevel2Only},
    {"border-bottom-style", kLevel2Only},
    {"border-bottom-width", kAllLevels},
    {"border-collapse", kLevel2Only},
    {"border-color", kAllLevels},
    {"border-left", kAllLevels},
    {"border-left-color", kLevel2Only},
    {"border-left-style", kLevel2Only},
    {"border-left-width", kAllLevels},
    {"border-right", kAllLevels},
    {"border-right-color", kLevel2Only},
    {"border-right-style", kLevel2Only},
    {"border-right-width", kAllLevels},
    {"border-spacing", kLevel2Only},
    {"border-style", kAllLevels},
    {"border-top", kAllLevels},
    {"border-top-color", kLevel2Only},
    {"border-top-style", kLevel2Only},
    {"border-top-width", kAllLevels},
    {"border-width", kAllLevels},
    {"bottom", kLevel2Only},
    {"caption-side", kLevel2Only},
    {"clear", kAllLevels},
    {"clip", kLevel2Only},
    {"color", kAllLevels},
    {"content", kLevel2Only},
    {"counter-increment", kLevel2Only},
    {"counter-reset", kLevel2Only},
    {"cue", kLevel2Only},
    {"cue-after", kLevel2Only},
    {"cue-before", kLevel2Only},
    {"cursor", kLevel2Only},
    {"display", kAllLevels},
    {"direction", kLevel2Only},
    {"elevation", kLevel2Only},
    {"empty-cells", kLevel2Only},
    {"float", kAllLevels},
    {"font", kAllLevels},
    {"font-family", kAllLevels},
    {"font-size", kAllLevels},
    {"font-size-adjust", kLevel2Only},
    {"font-stretch", kLevel2Only},
    {"font-style", kAllLevels},
    {"font-variant", kAllLevels},
    {"font-weight", kAllLevels},
    {"height", kAllLevels},
    {"left", kLevel2Only},
    {"letter-spacing", kAllLevels},
    {"line-height", kAllLevels},
    {"list-style", kAllLevels},
    {"list-style-image", kAllLevels},
    {"list-style-position", kAllLevels},
    {"list-style-type", kAllLevels},
    {"margin", kAllLevels},
    {"margin-bottom", kAllLevels},
    {"margin-left", kAllLevels},
    {"margin-right", kAllLevels},
    {"margin-top", kAllLevels},
    {"marker-offset", kLevel2Only},
    {"marks", kLevel2Only},
    {"max-height", kLevel2Only},
    {"max-width", kLevel2Only},
    {"min-height", kLevel2Only},
    {"min-width", kLevel2Only},
    {"orphans", kLevel2Only},
    {"outline", kLevel2Only},
    {"outline-color", kLevel2Only},
    {"outline-style", kLevel2Only},
    {"outline-width", kLevel2Only},
    {"overflow", kLevel2Only},
    {"padding", kAllLevels},
    {"padding-bottom", kAllLevels},
    {"padding-left", kAllLevels},
    {"padding-right", kAllLevels},
    {"padding-top", kAllLevels},
    {"page", kLevel2Only},
    {"page-break-after", kLevel2Only},
    {"page-break-before", kLevel2Only},
    {"page-break-inside", kLevel2Only},
    {"pause", kLevel2Only},
    {"pause-after", kLevel2Only},
    {"pause-before", kLevel2Only},
    {"pitch", kLevel2Only},
    {"pitch-range", kLevel2Only},
    {"play-during", kLevel2Only},
    {"position", kLevel2Only},
    {"quotes", kLevel2Only},
    {"richness", kLevel2Only},
    {"right", kLevel2Only},
    {"size", kLevel2Only},
    {"speak", kLevel2Only},
    {"speak-header", kLevel2Only},
    {"speak-numeral", kLevel2Only},
    // Misspelt so in the library users have; their files hold it this way.
    {"speak-functuation", kLevel2Only},
    {"speech-rate", kLevel2Only},
    {"stress", kLevel2Only},
    {"table-layout", kLevel2Only},
    {"text-align", kAllLevels},
    {"text-decoration", kAllLevels},
    {"text-indent", kAllLevels},
    {"text-shadow", kLevel2Only},
    {"text-transform", kAllLevels},
    {"top", kLevel2Only},
    {"unicode-bidi", kLevel2Only},
    {"vertical-align", kAllLevels},
    {"visibility", kLevel2Only},
    {"voice-family", kLevel2Only},
    {"volume", kLevel2Only},
    {"white-space", kAllLevels},
    {"width", kAllLevels},
    {"widows", kLevel2Only},
    {"word-spacing", kAllLevels},
    {"z-index", kLevel2Only},
};

// Added first in the font library, ahead of the installed fonts.
constexpr const char* kGenericFontFamilies[] = {"cursive", "fantasy", "monospace", "sans-serif",
                                                "serif"};

// Byte order with the ASCII letters folded to lower case.
int CompareCaseBlind(std::string_view a, std::string_view b) {
  // Compares byte by byte up to the shorter length; bytes there decide before any length does.
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    auto fold = [](char c) {
      const unsigned char u = static_cast<unsigned char>(c);
      // Only A-Z fold, and through unsigned char, so bytes of 0x80 and above compare by their
      // unsigned value and never fold.
      return u >= 'A' && u <= 'Z' ? u - 'A' + 'a' : u;
    };
    const int ca = fold(a[i]);
    const int cb = fold(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // Equal up to the shorter length: the shorter sorts first, e.g. "Arial" before "Arial Black",
  // and 0 only when the lengths match too.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Added with empty texts, so inserting one inserts the entity as its key shows it.
constexpr const char* kSpecialChars[] = {
    "&quot;",   "&amp;",    "&lt;",     "&uml;",    "&copy;",   "&ordf;",   "&laquo;",  "&not;",
    "&shy;",    "&reg;",    "&macr;",   "&deg;",    "&plusmn;", "&sup2;",   "&sup3;",   "&acute;",
    "&micro;",  "&para;",   "&middot;", "&cedil;",  "&sup1;",   "&ordm;",   "&raquo;",  "&frac14;",
    "&frac12;", "&frac34;", "&iquest;", "&Agrave;", "&Aacute;", "&Acirc;",  "&Atilde;", "&Auml;",
    "&Aring;",  "&AElig;",  "&Ccedil;", "&Egrave;", "&Eacute;", "&Ecirc;",  "&Euml;",   "&Igrave;",
    "&Iacute;", "&Icirc;",  "&Iuml;",   "&ETH;",    "&Ntilde;", "&Ograve;", "&Oacute;", "&Ocirc;",
    "&Otilde;", "&Ouml;",   "&times;",  "&Oslash;", "&Ugrave;", "&Uacute;", "&Ucirc;",  "&Uuml;",
    "&Yacute;", "&THORN;",  "&szlig;",  "&agrave;", "&aacute;", "&acirc;",  "&atilde;", "&auml;",
    "&aring;",  "&aelig;",  "&ccedil;", "&egrave;", "&eacute;", "&ecirc;",  "&euml;",   "&igrave;",
    "&iacute;", "&icirc;",  "&iuml;",   "&eth;",    "&ntilde;", "&ograve;", "&oacute;", "&ocirc;",
    "&otilde;", "&ouml;",   "&divide;", "&oslash;", "&ugrave;", "&uacute;", "&ucirc;",  "&uuml;",
    "&yacute;", "&thorn;",  "&yuml;",   "&trade;",
};

}  // namespace

// Adds one clip per table entry, in table order, under the entry's key.
void InitHtmlElements(VokList& list) {
  list.SetTitle("HTML 4.0 Elements");
  for (const Clip& clip : kHtmlElements) {
    // A table text is passed as it stands; a null one is replaced by the caret-wrapped element,
    // whose temporary string lives until Add returns.
    if (clip.text)
      list.Add(clip.key, clip.text);
    else
      list.Add(clip.key, WrappedElement(clip.key).c_str());
  }
}

// Deprecated attributes come first, under keys such as "- color=", while their text is built from
// the bare attribute and so lacks the "- ".
void InitHtmlAttributes(VokList& list) {
  list.SetTitle("HTML 4.0 Attributes");
  for (const char* attribute : kDeprecatedAttributes)
    list.Add(Join({"- ", attribute}).c_str(), AttributeText(attribute).c_str());
  // Current attributes follow, with the attribute itself as the key.
  for (const char* attribute : kAttributes) list.Add(attribute, AttributeText(attribute).c_str());
}

void InitHtmlSelectors(VokList& list) {
  list.SetTitle("HTML Selectors");
  // A selector for each element of the elements library, in its order; the doctype and the
  // comment that head it are no elements.
  for (const Clip& clip : std::span(kHtmlElements).subspan(2)) {
    // The element name as the table holds it, still with any "- " mark.
    std::string_view name = clip.key;
    // A deprecated element gets a key such as "- CENTER {}" and the text "CENTER { ^| }"; it is
    // never checked against the bare keys.
    if (name.starts_with("- ")) {
      name.remove_prefix(2);
      // The mark goes on the key only, after the prefix was cut from the name used in RuleKey and
      // RuleText.
      list.Add(Join({"- ", RuleKey(name)}).c_str(), RuleText(name).c_str());
      continue;
    }
    // A bare key is matched on the exact, case-kept name.
    const bool bare = std::find(std::begin(kBareSelectorKeys), std::end(kBareSelectorKeys), name) !=
                      std::end(kBareSelectorKeys);
    // "BR" is shown as "BR" rather than "BR {}", yet its text is still the full rule "BR { ^| }".
    const std::string key = bare ? std::string(name) : RuleKey(name);
    // "VAR>" is how the library has always had it; users' files hold it this way.
    const std::string text = name == "VAR" ? RuleText("VAR>") : RuleText(name);
    // One selector per remaining element; the strings live until Add returns.
    list.Add(key.c_str(), text.c_str());
  }
}

// With level2 true, at-rules and pseudo-selectors come first, then the properties of both levels;
// with it false, only the properties marked kAllLevels.
void InitCssItems(VokList& list, bool level2) {
  if (level2) {
    // Its text is empty like a property's, so the key itself, blanks included, is what gets
    // inserted.
    list.Add(" !important: ", "");
    // Key and text are the same, with no caret mark, so the caret ends after the rule.
    list.Add("@charset \"ISO-8859-1\"", "@charset \"ISO-8859-1\"");
    list.Add("@font-face {}", "@font-face { ^| }");
    // The key shows braces, but the text inserts a url() with the caret inside its parentheses.
    list.Add("@import {}", "@import url(^|)");
    list.Add("@media {}", "@media { ^| }");
    list.Add("@page {}", "@page { ^| }");
    for (const char* selector : kPseudoSelectors)
      list.Add(RuleKey(selector).c_str(), RuleText(selector).c_str());
  }
  // A property's text is empty, so inserting the clip inserts its key: " color: ".
  for (const CssProperty& property : kCssProperties) {
    // Level 2 properties are left out of the Level 1 library; every property goes into Level 2.
    if (property.level2Only && !level2) continue;
    // "color" gives the key " color: ", the blanks and colon included.
    list.Add(Join({" ", property.name, ": "}).c_str(), "");
  }
  // The title follows the same flag that chose the items.
  list.SetTitle(level2 ? "CSS Level 2" : "CSS Level 1");
}

// Produces the generic families, then the installed names sorted case-blind without case-only
// duplicates, then the '@' names in their given order, also without case-only duplicates.
void InitFontNames(VokList& list, const std::vector<std::string>& installedFonts) {
  list.SetTitle("Font Names");
  for (const char* family : kGenericFontFamilies) list.Add(family, "");

  // The case-blind order of CompareCaseBlind, for the sort and for the set.
  auto lessCaseBlind = [](const std::string& a, const std::string& b) {
    return CompareCaseBlind(a, b) < 0;
  };
  // Equality for the same order, used to drop "Default" and adjacent duplicates.
  auto sameCaseBlind = [](const std::string& a, const std::string& b) {
    return CompareCaseBlind(a, b) == 0;
  };
  std::vector<std::string> sorted;
  std::vector<std::string> vertical;
  // Orders by the case-blind comparator, so "@Arial" and "@ARIAL" count as one name and the first
  // spelling met is the one kept.
  std::set<std::string, decltype(lessCaseBlind)> verticalSeen(lessCaseBlind);
  // Duplicates in the caller's list are allowed; the steps below reduce each case-blind name to
  // one entry.
  for (const std::string& name : installedFonts) {
    // "Default" is a pseudo-font some platforms list; it names no real face.
    if (sameCaseBlind(name, "Default")) continue;
    // '@' names skip the sort and keep the caller's order; insert's second member is false for a
    // name already seen.
    if (!name.starts_with('@'))
      sorted.push_back(name);
    else if (verticalSeen.insert(name).second)
      vertical.push_back(name);
  }
  // A stable sort keeps the first spelling of names that differ only in case, and unique keeps it.
  std::stable_sort(sorted.begin(), sorted.end(), lessCaseBlind);
  // unique drops only neighbouring matches, so it relies on the sort just above to bring every
  // case-blind duplicate next to its first spelling.
  sorted.erase(std::unique(sorted.begin(), sorted.end(), sameCaseBlind), sorted.end());
  // Installed names follow the generic families, and the '@' names come last.
  for (const std::string& name : sorted) list.Add(name.c_str(), "");
  for (const std::string& name : vertical) list.Add(name.c_str(), "");
}

// Adds every entity of kSpecialChars, in table order, each one both key and inserted text.
void InitSpecialChars(VokList& list) {
  list.SetTitle("Special Characters");
  // An empty text makes the insertion use the key, as with the CSS properties.
  for (const char* entity : kSpecialChars) list.Add(entity, "");
}

}  // namespace clip_defaults
