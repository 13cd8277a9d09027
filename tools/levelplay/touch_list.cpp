/*
 * Turns lists of gestures into text and back. ReadTouchList loads a file and hands its text to
 * ParseTouchList, which takes one gesture from each line and checks it before adding it to the
 * list. The first bad line throws, so a caller gets a whole list or none. FormatTouchList writes
 * the same words in the same order as the parser reads them, with numbers rounded to two decimals.
 */
#include "tools/levelplay/touch_list.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace levelplay {
namespace {

// Rounds to hundredths: 1.234 becomes "1.23". A tiny negative such as -0.001 prints as "-0.00",
// which is written without its sign.
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    std::string s = text;
    if (s == "-0.00") s = "0.00";
    return s;
}

bool Finite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

}  // namespace

TouchList ParseTouchList(std::string_view text, const std::string& file) {
    TouchList touches;
    std::istringstream in{std::string(text)};
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        // The heading FormatTouchList writes is dropped here and then skipped as a blank line; n
        // still counts it, so errors name the line an editor shows.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Gesture g;
        std::string kind;
        if (!(words >> g.time)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            throw TouchListError(file + ":" + std::to_string(n) + ": a line starts with the time in seconds");
        }
        auto fail = [&](const std::string& what) {
            return TouchListError(file + ":" + std::to_string(n) + ": " + what);
        };
        if (!(words >> kind)) throw fail("a time needs a gesture: hold, tap or swipe");
        if (kind == "hold") {
            g.kind = Gesture::Kind::Hold;
            if (!(words >> g.at.x >> g.at.y >> g.seconds)) throw fail("hold DX DY SECONDS");
        } else if (kind == "tap") {
            g.kind = Gesture::Kind::Tap;
            if (!(words >> g.at.x >> g.at.y)) throw fail("tap DX DY");
        } else if (kind == "swipe") {
            g.kind = Gesture::Kind::Swipe;
            std::string arrow;
            // The arrow is read as a word of its own, so it needs a space on both sides.
            if (!(words >> g.at.x >> g.at.y >> arrow >> g.to.x >> g.to.y >> g.seconds) || arrow != "->") {
                throw fail("swipe DX DY -> DX DY SECONDS");
            }
        } else {
            throw fail("unknown gesture '" + kind + "' (hold, tap or swipe)");
        }
        std::string extra;
        if (words >> extra) throw fail("unexpected '" + extra + "'");
        // Fields a kind does not read keep their zeros, so one check serves all three kinds. The
        // 60 second limit is on a gesture's length, not on its start.
        if (!Finite({g.time, g.at.x, g.at.y, g.to.x, g.to.y, g.seconds}) || g.time < 0 || g.seconds < 0 ||
            g.seconds > 60) {
            throw fail("times must be between 0 and 60 seconds long and numbers finite");
        }
        // Equal times pass. Comparing with the last gesture is enough, as those before it are
        // already in order.
        if (!touches.empty() && g.time < touches.back().time)
            throw fail("gestures go in the order of their times");
        touches.push_back(g);
    }
    return touches;
}

TouchList ReadTouchList(const std::string& path) {
    if (!std::filesystem::exists(path)) return {};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail flag on text, not on in, so it parses to an empty list.
    if (!in) throw TouchListError(path + ": cannot be read");
    return ParseTouchList(text.str(), path);
}

std::string FormatTouchList(const TouchList& touches) {
    std::string out = "# time  gesture  where (cells from the robot)  how long\n";
    for (const Gesture& g : touches) {
        out += Number(g.time) + "  ";
        switch (g.kind) {
            case Gesture::Kind::Hold:
                out += "hold " + Number(g.at.x) + " " + Number(g.at.y) + " " + Number(g.seconds);
                break;
            case Gesture::Kind::Tap:
                out += "tap " + Number(g.at.x) + " " + Number(g.at.y);
                break;
            case Gesture::Kind::Swipe:
                out += "swipe " + Number(g.at.x) + " " + Number(g.at.y) + " -> " + Number(g.to.x) + " " +
                       Number(g.to.y) + " " + Number(g.seconds);
                break;
        }
        out += "\n";
    }
    return out;
}

}  // namespace levelplay
