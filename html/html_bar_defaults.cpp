/*
 * The default strings of the HTML bar, one per button tag, from the FONT tag at 0 to the page
 * skeleton at 22. ResetHtmlBarClips copies them into the table in array order, so an entry's
 * position is its button's tag. In the strings that have one, "^|" stands between the opening and
 * the closing part. The <BR> button never reads its entry, since it always inserts a fixed "<BR>".
 */
#include "html/html_bar_defaults.h"

// All 23 slots must be filled, because a missing initializer would leave a null pointer for
// ResetHtmlBarClips to measure.
const char* const kHtmlBarDefaults[kHtmlBarStringCount] = {
    "<FONT face=\"\" size=\"\" color=\"\">^|</FONT>",
    "<B>^|</B>",
    "<I>^|</I>",
    "<U>^|</U>",
    "\r\n<P>\r\n^|\r\n</P>\r\n",
    "<BR>",
    "&nbsp;",
    "<A href=\"\" target=\"_top\">^|</A>",
    "<STYLE type=\"text/css\">\r\n  ^|\r\n</STYLE>",
    "<HR width=\"100%\" size=\"^|\">",
    "<!-- ^| -->",
    "<CENTER>^|</CENTER>",
    "<DIV align=\"right\">^|</DIV>",
    "<FORM action=\"\" method=\"POST\">\r\n^|\r\n</FORM>\r\n",
    "<SCRIPT language=\"JavaScript\">\r\n<!--\r\n    ^|\r\n// -->\r\n</SCRIPT>",
    "<APPLET code=\"^|\" width=\"\" height=\"\">\r\n\r\n</APPLET>\r\n",
    "<MAP name=\"^|\">\r\n</MAP>",
    "<DIV class=\"\">^|</DIV>",
    "<SPAN class=\"\">^|</SPAN>",
    "<?php\r\n^|\r\n?>",
    "<IMG border=\"0\" src=\"^|\" alt=\"\">",
    "<FRAMESET rows=\"^|,\" cols=\",\">\r\n    <FRAME src=\"\" name=\"\">\r\n    <FRAME src=\"\" "
    "name=\"\">\r\n    <NOFRAMES>\r\n        <P>This page requires frame-rendering browser.\r\n    "
    "</NOFRAMES>\r\n</FRAMESET>\r\n\r\n",
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML>\r\n<HEAD>\r\n  "
    "<TITLE>Untitled</TITLE>\r\n  <META name=\"Generator\" CONTENT=\"Quillory\">\r\n  <META "
    "http-equiv=\"Content-Type\" CONTENT=\"text/html\">\r\n  <META name=\"Author\" CONTENT=\"\">\r\n  "
    "<META name=\"KeyWords\" CONTENT=\"\">\r\n  <META name=\"Description\" CONTENT=\"\">\r\n</HEAD>\r\n"
    "<BODY bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" alink=\"#FF0000\" "
    "vlink=\"#800080\">\r\n^|\r\n</BODY>\r\n</HTML>",
};
