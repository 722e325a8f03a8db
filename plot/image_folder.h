#pragma once
#include <QString>

namespace orvik {

// The folder of saved images: Images/Orvik_graph in the home directory.
QString img_folder();

// Creates the folder with its missing parents when nothing at all stands at its path.
// True when a folder is there afterwards.
bool make_image_folder_ready();

} // namespace orvik
