#include "analysis/title.h"

namespace orvik {

// Three lines, each starting and ending with one space; every label stays even when the text
// after it is empty, so the columns of the title look alike for every parabola.
std::string make_title(const FormulaTexts& t, const std::string& derivative)
{
    std::string title;
    title += " $y=$";
    title += t.a2;
    title += t.b2;
    title += t.c2;
    title += "     $Dy=$";
    title += derivative;
    title += "     V(";
    title += t.vx;
    title += ";";
    title += t.vy;
    title += ")     F(";
    title += t.fx;
    title += ";";
    title += t.fy;
    title += ")     $asse$  $x=$";
    title += t.xa;
    title += "     $dir$  $y=$";
    title += t.yd;
    title += " \n $To1:$  ";
    title += t.t_1;
    title += "     $To2:$  ";
    title += t.t_2;
    title += " \n $Tp1(1):$  ";
    title += t.t_p1;
    title += "     $Tp1(2):$  ";
    title += t.t_p2;
    title += "     $Tp2(1):$  ";
    title += t.t_p12;
    title += "     $Tp2(2):$  ";
    title += t.t_p22;
    title += " ";
    return title;
}

} // namespace orvik
