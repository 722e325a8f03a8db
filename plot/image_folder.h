#pragma once
#include <QString>

namespace orvik {

// The user's home folder: HOME, or the user database's home when HOME is unset or empty. Empty when
// no home directory is known at all, or its name is not valid UTF-8 (read as text, it would name
// another folder).
QString home_folder();

// The folder of saved images: Images/Orvik_graph in the home folder. Empty when no home directory is
// known at all.
QString img_folder();

// Creates the folder with its missing parents when nothing at all stands at its path. False only
// when it had to be made and could not be; anything already standing there counts as ready. In a
// folder that is there, the hidden half-made images of saves a kill or a crash cut short, older than
// a minute, are removed.
bool make_image_folder_ready();

// Why no image can be saved into the image folder, in a few words with the path at fault ("/home/u/Images
// is a file, not a folder"); empty when it is a folder.
QString image_folder_trouble();

} // namespace orvik
