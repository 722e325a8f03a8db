#pragma once
#include <QString>

#include "media/outcome.h"

namespace orvik {

// The user's home folder: HOME, or the user database's home when HOME is unset or empty. Empty when
// no home directory is known at all, or its name is not valid UTF-8 (read as text, it would name
// another folder).
QString home_folder();

// The folder of saved images: Images/Orvik_graph in the home folder. Empty when no home directory is
// known at all.
QString img_folder();

// Creates the folder with its missing parents when nothing at all stands at its path; anything already
// standing there counts as ready. Fails, saying why, only when it had to be made and could not be. In a
// folder that is there, the hidden half-made images of saves a kill or a crash cut short, older than
// a minute, are removed.
Outcome<> make_image_folder_ready();

// The image folder, when it is a folder that can hold images; else why not, in a few words with the
// path at fault ("/home/u/Images is a file, not a folder").
Outcome<QString> folder_for_images();

} // namespace orvik
