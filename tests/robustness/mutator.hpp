#pragma once
// A deterministic mutation fuzzer built with the normal compiler: from well-formed seed texts it
// makes damaged ones (flipped and dropped bytes, spliced pieces, cut ends, deep nesting, numbers
// at and past every limit), the same ones for the same seed. The number of texts a target gets
// is BOPVEX_FUZZ_RUNS (a short run by default; the long run sets it high).
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace robustness {

inline int FuzzRuns(int fallback = 400) {
    const char* runs = std::getenv("BOPVEX_FUZZ_RUNS");
    return runs ? std::max(1, std::atoi(runs)) : fallback;
}

class Mutator {
  public:
    explicit Mutator(std::vector<std::string> seeds, uint64_t seed = 1)
        : seeds_(std::move(seeds)), random_(seed) {}

    /// A damaged copy of one of the seeds: one to four mutations stacked.
    std::string Next() {
        std::string text = seeds_[Pick(seeds_.size())];
        const size_t mutations = 1 + Pick(4);
        for (size_t i = 0; i < mutations; ++i) Mutate(text);
        return text;
    }

  private:
    size_t Pick(size_t n) { return n == 0 ? 0 : static_cast<size_t>(random_() % n); }

    void Mutate(std::string& text) {
        static const char* const kValues[] = {
            "0",
            "-1",
            "1e999",
            "-1e999",
            "NaN",
            "1e-400",
            "2147483648",
            "-2147483649",
            "9223372036854775808",
            "3.4e39",
            "null",
            "true",
            "\"\"",
            "[]",
            "{}",
            "\"\\u0000\"",
            "\"\\ud800\"",
            "\"\xff\xfe\"",
            "99999999",
            "0.5",
            "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
            "<color=#zzzzzz>",
            "<size=99999999>",
            "</color>",
            "<b><b><b>",
            "<size=-5>"};
        const size_t at = Pick(text.size() + 1);
        switch (Pick(9)) {
            case 0:  // flip a bit
                if (!text.empty()) text[Pick(text.size())] ^= static_cast<char>(1u << Pick(8));
                break;
            case 1:  // a random byte
                text.insert(at, 1, static_cast<char>(Pick(256)));
                break;
            case 2:  // drop a piece
                text.erase(at, Pick(32));
                break;
            case 3:  // repeat a piece
                text.insert(at, text.substr(Pick(text.size() + 1), Pick(64)));
                break;
            case 4:  // cut the end
                text.resize(at);
                break;
            case 5: {  // a number or value at a limit, in place of the next number
                const size_t digit = text.find_first_of("0123456789", at);
                std::string value = kValues[Pick(std::size(kValues))];
                if (digit == std::string::npos) {
                    text.insert(at, value);
                } else {
                    size_t end = digit;
                    while (end < text.size() &&
                           (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
                        ++end;
                    text.replace(digit, end - digit, value);
                }
                break;
            }
            case 6: {  // a piece of another seed
                const std::string& other = seeds_[Pick(seeds_.size())];
                text.insert(at, other.substr(Pick(other.size() + 1), Pick(128)));
                break;
            }
            case 7:  // deep nesting
                text.insert(at, std::string(1 + Pick(5000), Pick(2) ? '[' : '{'));
                break;
            default:  // swap two bytes
                if (text.size() > 1) std::swap(text[Pick(text.size())], text[Pick(text.size())]);
                break;
        }
    }

    std::vector<std::string> seeds_;
    std::mt19937_64 random_;
};

}  // namespace robustness
