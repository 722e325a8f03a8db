#pragma once
#include <string>

namespace orvik {

// What a voice says of a file just saved, short and without the name's underscores: a name Orvik
// made from the time ("Orvik_graph_2027_01_04_10_42_13.png") by that time, "Salvato, grafico delle
// 10 e 42", any other by its words, "Salvato, compito di Anna"; a format other than PNG is named
// after it ("…, PDF").
std::string saved_speech(const std::string& file_name);

} // namespace orvik
