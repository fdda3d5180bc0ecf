# The desktop entry and the AppStream metadata name and describe the program in English
# by default and in German as a translation.
file(READ ${PACKAGING}/orvani.desktop desktop_entry)
file(READ ${PACKAGING}/org.orvani.Orvani.metainfo.xml metainfo)
set(expected
    "desktop_entry|\nComment=Simulation of the apparent orbit"
    "desktop_entry|\nComment\\[de\\]=Simulation der scheinbaren Bahn"
    "desktop_entry|\nGenericName=Star Orbit Simulation"
    "desktop_entry|\nGenericName\\[de\\]=Simulation einer Sternbahn"
    "desktop_entry|\nName\\[de\\]=Orvani"
    "metainfo|<name>Orvani</name>"
    "metainfo|<name xml:lang=\"de\">Orvani</name>"
    "metainfo|<summary>Watch a star"
    "metainfo|<summary xml:lang=\"de\">Einen Stern")
foreach(entry IN LISTS expected)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 file)
    list(GET fields 1 pattern)
    if(NOT "${${file}}" MATCHES "${pattern}")
        message(FATAL_ERROR "${file} lacks ${pattern}")
    endif()
endforeach()
