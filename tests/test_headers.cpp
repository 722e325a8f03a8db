// The compilation unit that the GUI test programs' shared precompiled headers are built with.
