#pragma once
#include <QString>

namespace orvik {

// The folder of saved images: Images/Orvik_graph in the home directory (HOME, or the user database's
// home when HOME is unset or empty). Empty when no home directory is known at all.
QString img_folder();

// Creates the folder with its missing parents when nothing at all stands at its path. False only
// when it had to be made and could not be; anything already standing there counts as ready.
bool make_image_folder_ready();

} // namespace orvik
