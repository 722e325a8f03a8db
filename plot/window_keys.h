#pragma once
#include <QString>

namespace orvik {

// The keys of a plot window with what each does, as a screen reader says them: one row a key.
struct WindowKey {
    const char* keys;
    const char* does;
};

// The keys of the cursor on the parabola, which the window gives it.
inline constexpr char cursor_notes_key[] = "v";
inline constexpr char cursor_follow_key[] = "e";

inline constexpr WindowKey window_keys[] = {
    {"Tab, Maiuscole+Tab", "passano per le righe del titolo, i quattro cursori e i sei gruppi di colori"},
    {"frecce, Pagina su, Pagina gi\u00f9, Inizio, Fine", "spostano il cursore scelto"},
    {"frecce, Spazio", "scelgono un'opzione del gruppo"},
    {"frecce, sul grafico", "spostano il punto della tastiera sul grafico"},
    {"a", "mette un marcatore nel punto della tastiera, o sotto il puntatore"},
    {"d", "elimina l'ultimo marcatore"},
    {"r", "toglie tutti i marcatori"},
    {"q", "mostra o nasconde la derivata, dopo aver spostato un cursore"},
    {cursor_notes_key, "mostra o nasconde il cursore sulla parabola, dopo aver spostato un cursore"},
    {cursor_follow_key, "fa seguire il puntatore al cursore sulla parabola, o lo ferma"},
    {"s", "salva il grafico come immagine PNG in Immagini, Orvik_graph"},
    {"p", "mostra o nasconde i punti notevoli: vertice V, fuoco F, asse, direttrice, zeri A e B, C e punti di tangenza"},
    {"h", "fa ascoltare il grafico: un suono da sinistra a destra, alto quanto la curva; h di nuovo lo ferma"},
    {"F1", "mostra la soluzione svolta"},
    {"F3", "apre la finestra Orvik - esplora, con a, b e c di questa parabola su tre cursori"},
    {"Ctrl+S", "salva il grafico come PNG, SVG o PDF, o la pagina PDF con la soluzione"},
    {"Ctrl+P", "stampa il grafico"},
    {"k", "fa sentire questo elenco dei tasti"},
};

// What the figure says of itself when it gets the focus: one sentence, the list on demand.
inline constexpr const char* window_keys_hint =
    "Tab per i comandi, F1 per la soluzione, h per ascoltare il grafico, k per l'elenco dei tasti.";

// Every row, "key: what it does", one after the other: what "k" says.
QString window_keys_list();

} // namespace orvik
