# Sets "Default Wrap" of the [DOCUMENT] section of a settings file: set_ini_wrap.py FILE 0|1
import re
import sys

path, wrap = sys.argv[1], sys.argv[2]
text = open(path, newline="").read()
if re.search(r"(?im)^Default Wrap=", text):
    text = re.sub(r"(?im)^Default Wrap=.*$", "Default Wrap=" + wrap, text)
elif "[DOCUMENT]" in text:
    text = text.replace("[DOCUMENT]", "[DOCUMENT]\r\nDefault Wrap=" + wrap, 1)
else:
    text += "\r\n[DOCUMENT]\r\nDefault Wrap=" + wrap + "\r\n"
open(path, "w", newline="").write(text)
