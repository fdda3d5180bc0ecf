# Where each file of the desktop program lands, relative to the install prefix.
set(ORVANI_BINARY bin/orvani)
set(ORVANI_DESKTOP_ENTRY share/applications/org.orvani.Orvani.desktop)
set(ORVANI_ICON_PNG share/icons/hicolor/32x32/apps/orvani.png)
set(ORVANI_ICON_SVG share/icons/hicolor/scalable/apps/orvani.svg)
set(ORVANI_METAINFO share/metainfo/org.orvani.Orvani.metainfo.xml)
set(ORVANI_INSTALLED_FILES ${ORVANI_BINARY} ${ORVANI_DESKTOP_ENTRY} ${ORVANI_ICON_PNG}
                           ${ORVANI_ICON_SVG} ${ORVANI_METAINFO})
