// The built-in filters of the open and save dialogs: pairs of description and masks.
#pragma once

inline constexpr char kBuiltInOpenFilter[] =
    "Text Files (*.txt)|*.txt|HTML Files (*.htm(l),*.shtm(l))|*.htm; *.html; *.shtm; "
    "*.shtml|C,C++ Files (*.cpp,*.c,*.cxx)|*.cpp; *.cxx; *.c|Header Files (*.h,*.hpp)|*.h; "
    "*.hpp|CSS Files (*.css)|*.css|Java Files (*.js,*.java)|*.js; *.java|VBS Files "
    "(*.vbs)|*.vbs|RTF Files (*.rtf)|*.rtf|PHP Files (*.php,*.php3,*.php4)|*.php; *.php3; "
    "*.php4|Perl Files (*.pl,*.pm,*.cgi)|*.pl; *.pm; *.cgi|Ini Files (*.ini)|*.ini|Delphi Files "
    "(*.pas,*.dpr,*.dpk,*.inc)|*.pas; *.dpr; *.dpk; *.inc|All Files (*.*)|*.*";

// The same entries, except that the sixth offers Java scripts only.
inline constexpr char kBuiltInSaveFilter[] =
    "Text Files (*.txt)|*.txt|HTML Files (*.htm(l),*.shtm(l))|*.htm; *.html; *.shtm; "
    "*.shtml|C,C++ Files (*.cpp,*.c,*.cxx)|*.cpp; *.cxx; *.c|Header Files (*.h,*.hpp)|*.h; "
    "*.hpp|CSS Files (*.css)|*.css|Java Scripts (*.js)|*.js|VBS Files (*.vbs)|*.vbs|RTF Files "
    "(*.rtf)|*.rtf|PHP Files (*.php,*.php3,*.php4)|*.php; *.php3; *.php4|Perl Files "
    "(*.pl,*.pm,*.cgi)|*.pl; *.pm; *.cgi|Ini Files (*.ini)|*.ini|Delphi Files "
    "(*.pas,*.dpr,*.dpk,*.inc)|*.pas; *.dpr; *.dpk; *.inc|All Files (*.*)|*.*";
