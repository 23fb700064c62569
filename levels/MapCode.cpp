/*
 * Turns a map design into a short text code and back. encodeMap checks the design, notes the cell
 * codes in use as a bit mask, packs the cells as run-length tokens and lets sealMapCode add the
 * checksum and the base64url text. decodeMap undoes these steps in reverse and tests each layer
 * before it reads the next. Both directions rebuild the same alphabet from kCodes and size its
 * indices with indexBits, so reordering kCodes or changing a token's layout makes existing codes
 * unreadable or gives them other cells.
 */
#include "levels/MapCode.h"

#include <array>
#include <cstdint>
#include <vector>

#include "levels/MapRules.h"

namespace levels {
namespace {

constexpr char kVersion = '1';
constexpr int kMaxRun = 17;            // a run token holds 2 to 17 cells in four bits
// The 43 codes take 43 of these 48 bits; decodeMap refuses a mask with one of the five upper bits
// set.
constexpr std::size_t kMaskBytes = 6;  // one bit for each non-zero cell code
constexpr std::size_t kChecksumBytes = 4;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The non-zero cell codes in ascending order; bit i of the mask stands for kCodes[i].
constexpr std::array<int, 43> kCodes = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                        16, 17, 18, 19, 20, 21, 22, 23, 50, 51, 52, 53, 54, 55, 56,
                                        57, 58, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90};

// The usual reflected CRC-32, one bit at a time: 0u - (crc & 1u) is all ones when the low bit is
// set and 0 otherwise, so the polynomial is mixed in without a branch.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) {
        // The cast keeps a char of 0x80 or more from being sign-extended into the upper bits.
        crc ^= static_cast<std::uint8_t>(ch);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string toBase64url(std::string_view bytes) {
    std::string out;
    std::uint32_t acc = 0;
    int bits = 0;
    for (char ch : bytes) {
        // Bits already written stay in acc and drop off its top; the mask with 63 picks out just
        // the next six.
        acc = (acc << 8) | static_cast<std::uint8_t>(ch);
        bits += 8;
        while (bits >= 6) out += kAlphabet[(acc >> (bits -= 6)) & 63u];
    }
    // Two or four bits can be left over; they are filled up with zeros on the right. The single
    // byte 0xFF gives 63 and then 48, the text "_w".
    if (bits > 0) out += kAlphabet[(acc << (6 - bits)) & 63u];
    return out;
}

int base64Value(char ch) {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A';
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
    if (ch >= '0' && ch <= '9') return ch - '0' + 52;
    if (ch == '-') return 62;
    if (ch == '_') return 63;
    return -1;
}

// Expects characters that base64Value knows: its -1 would set every bit of acc. Spare bits of the
// last character are dropped here, and decodeMap tests them by encoding again.
std::string fromBase64url(std::string_view text) {
    // One character beyond a group of four carries six bits, too few for a byte, so no encoder
    // output has this length.
    if (text.size() % 4 == 1) throw MapCodeError("the code is cut short");
    std::string out;
    std::uint32_t acc = 0;
    int bits = 0;
    for (char ch : text) {
        acc = (acc << 6) | static_cast<std::uint32_t>(base64Value(ch));
        bits += 6;
        if (bits >= 8) out += static_cast<char>((acc >> (bits -= 8)) & 0xFFu);
    }
    return out;
}

bool nameCharacter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == ' ' || ch == '-' ||
           ch == '_' || ch == '.';
}

void checkName(const std::string& name) {
    // isMapName tests the length too; testing it here first gives a long name its own message.
    if (name.size() > kMaxMapNameLength)
        throw MapCodeError("the name is longer than " + std::to_string(kMaxMapNameLength) + " characters");
    if (!isMapName(name)) throw MapCodeError("the name may hold only letters, digits, spaces and - _ .");
}

void checkStyle(int style) {
    if (style < 0 || style >= kMapStyles) throw MapCodeError("no tile set " + std::to_string(style));
}

std::string describe(const MapFault& fault) {
    // A fault of the map as a whole has row -1 and no position to print.
    if (fault.row < 0) return fault.reason;
    return "row " + std::to_string(fault.row) + " column " + std::to_string(fault.column) + ": " + fault.reason;
}

void checkRules(const MapDesign& design, int exits) {
    const std::vector<MapFault> faults = designFaults(design, exits);
    if (faults.empty()) return;
    // Just the first fault is spelled out; with three faults the text ends in "(and 2 more)".
    std::string more = faults.size() > 1 ? " (and " + std::to_string(faults.size() - 1) + " more)" : "";
    throw MapCodeError("the map breaks a rule: " + describe(faults.front()) + more);
}

class BitWriter {
public:
    // Writes the highest of the given bits first and opens a zero byte whenever the last one is
    // full: put(5, 3) on an empty writer gives the byte 0xA0.
    void put(unsigned value, int bits) {
        for (int k = bits - 1; k >= 0; --k) {
            if (used_ % 8 == 0) bytes_ += '\0';
            if ((value >> k) & 1u) bytes_.back() = static_cast<char>(bytes_.back() | (0x80 >> (used_ % 8)));
            ++used_;
        }
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
    std::size_t used_ = 0;
};

// Reads bits in the order BitWriter puts them. It holds only a view, so the bytes must outlive the
// reader.
class BitReader {
public:
    explicit BitReader(std::string_view bytes) : bytes_(bytes) {}
    unsigned get(int bits) {
        unsigned value = 0;
        for (int k = 0; k < bits; ++k) {
            if (used_ >= bytes_.size() * 8) throw MapCodeError("the cells are cut short");
            value = (value << 1) | ((static_cast<std::uint8_t>(bytes_[used_ / 8]) >> (7 - used_ % 8)) & 1u);
            ++used_;
        }
        return value;
    }
    // Only zero bits up to the end of the last byte, and no byte after it.
    bool atEnd() {
        // This get() cannot run out of data: used_ is inside a byte that has been partly read.
        while (used_ % 8 != 0)
            if (get(1) != 0) return false;
        return used_ == bytes_.size() * 8;
    }

private:
    std::string_view bytes_;
    std::size_t used_ = 0;
};

// The smallest width that tells this many codes apart, at least one bit: 2 codes need 1 bit, 3
// need 2, all 44 with the zero need 6.
int indexBits(std::size_t codes) {
    int bits = 1;
    while ((std::size_t{1} << bits) < codes) ++bits;
    return bits;
}

}  // namespace

bool isMapName(std::string_view name) {
    if (name.size() > kMaxMapNameLength) return false;
    for (char ch : name)
        if (!nameCharacter(ch)) return false;
    return true;
}

// Takes the last run that starts at or before n, which relies on kStyleFirstLevel ascending: level
// 17 gives 1, level 18 gives 2.
int styleOfLevel(int n) {
    int style = 0;
    for (int s = 0; s < kMapStyles; ++s)
        if (n >= kStyleFirstLevel[s]) style = s;
    return style;
}

std::string styleScene(int style) { return "Level_" + std::to_string(kStyleFirstLevel[style]); }

MapCell styleStart(int style) {
    // The starts of levels 1, 10, 18, 25 and 36 in content/levels/starts.json, where their scenes place the hero.
    static constexpr MapCell kStarts[kMapStyles] = {{11, 4}, {15, 3}, {17, 5}, {9, 6}, {17, 1}};
    // The index is not tested here, so callers check the style first, as designFaults does.
    return kStarts[style];
}

std::vector<MapFault> designFaults(const MapDesign& design, int exits) {
    bool builtIn = false;
    for (int n = 1; n <= kMapCount && !builtIn; ++n) builtIn = design.cells == builtInMap(n);
    // A style out of range has no start to look up; the cells are then checked without one.
    const bool looked = design.style >= 0 && design.style < kMapStyles;
    return mapFaults(design.cells, exits,
                     looked && !builtIn ? std::optional<MapCell>(styleStart(design.style)) : std::nullopt);
}

std::string sealMapCode(const std::string& payload) {
    std::string sealed = std::string(1, kVersion) + payload;
    // The checksum covers the version character although that character stays outside the
    // base64url part, so a code relabelled with another version would not match.
    const std::uint32_t crc = crc32(sealed);
    for (int k = 3; k >= 0; --k) sealed += static_cast<char>((crc >> (8 * k)) & 0xFFu);
    return std::string(1, kVersion) + toBase64url(std::string_view(sealed).substr(1));
}

std::string encodeMap(const MapDesign& design, int exits) {
    checkStyle(design.style);
    checkName(design.name);
    checkRules(design, exits);
    // Zero is index 0 in every alphabet and has no bit in the mask.
    std::vector<int> alphabet = {0};
    std::uint64_t mask = 0;
    // Looping over kCodes on the outside makes the alphabet ascend whatever the order of the
    // cells, which is how decodeMap rebuilds it from the mask.
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        for (const auto& row : design.cells)
            for (float v : row)
                if (static_cast<int>(v) == kCodes[i] && !(mask >> i & 1u)) {
                    mask |= std::uint64_t{1} << i;
                    alphabet.push_back(kCodes[i]);
                }
    std::string payload;
    payload += static_cast<char>(design.style);
    // The length fits one byte because checkName has capped it at kMaxMapNameLength.
    payload += static_cast<char>(design.name.size());
    payload += design.name;
    // The mask goes out lowest byte first, while the checksum goes out highest byte first;
    // decodeMap reads each the same way.
    for (std::size_t k = 0; k < kMaskBytes; ++k) payload += static_cast<char>((mask >> (8 * k)) & 0xFFu);

    std::vector<unsigned> cells;  // row after row, as indices into the alphabet
    for (const auto& row : design.cells)
        for (float v : row)
            for (std::size_t a = 0; a < alphabet.size(); ++a)
                if (alphabet[a] == static_cast<int>(v)) cells.push_back(static_cast<unsigned>(a));
    const int bits = indexBits(alphabet.size());
    BitWriter out;
    // A token is a flag bit and an index, and for a run four more bits holding its length less 2.
    // With 3-bit indices, 20 equal cells become runs of 17 and 3, or 16 bits in place of 80.
    for (std::size_t i = 0; i < cells.size();) {
        std::size_t run = 1;
        while (i + run < cells.size() && cells[i + run] == cells[i] && run < kMaxRun) ++run;
        if (run == 1) {
            out.put(0, 1);
            out.put(cells[i], bits);
        } else {
            out.put(1, 1);
            out.put(cells[i], bits);
            out.put(static_cast<unsigned>(run - 2), 4);
        }
        i += run;
    }
    return sealMapCode(payload + out.bytes());
}

MapDesign decodeMap(std::string_view code, int exits) {
    if (code.empty()) throw MapCodeError("the code is empty");
    if (code.size() > kMaxMapCodeLength)
        throw MapCodeError("the code is longer than " + std::to_string(kMaxMapCodeLength) + " characters");
    // Has to come before fromBase64url, which does not test its characters.
    for (char ch : code)
        if (base64Value(ch) < 0) throw MapCodeError("the code holds a character no code has");
    if (code[0] != kVersion) throw MapCodeError("the code is of another version");
    const std::string data = fromBase64url(code.substr(1));
    // The least possible data is a style, a name length, the mask and the checksum, 12 bytes; the
    // subtraction below relies on it.
    if (data.size() < 2 + kMaskBytes + kChecksumBytes) throw MapCodeError("the code is cut short");
    const std::string_view body = std::string_view(data).substr(0, data.size() - kChecksumBytes);
    std::uint32_t stated = 0;
    for (std::size_t k = body.size(); k < data.size(); ++k) stated = (stated << 8) | static_cast<std::uint8_t>(data[k]);
    if (crc32(std::string(1, kVersion) + std::string(body)) != stated)
        throw MapCodeError("the code's checksum does not match: it is damaged or cut short");
    // Encoding the data again catches a last character with non-zero spare bits, so two different
    // texts cannot hold the same data.
    if (toBase64url(data) != code.substr(1)) throw MapCodeError("the code does not end where its data ends");

    MapDesign design;
    design.style = static_cast<std::uint8_t>(body[0]);
    checkStyle(design.style);
    const std::size_t nameLength = static_cast<std::uint8_t>(body[1]);
    // The first length test assumed an empty name; the real length is known only now, and the
    // reads of the name and mask depend on it.
    if (body.size() < 2 + nameLength + kMaskBytes) throw MapCodeError("the code is cut short");
    design.name = std::string(body.substr(2, nameLength));
    checkName(design.name);
    std::uint64_t mask = 0;
    for (std::size_t k = 0; k < kMaskBytes; ++k)
        mask |= std::uint64_t{static_cast<std::uint8_t>(body[2 + nameLength + k])} << (8 * k);
    if (mask >> kCodes.size()) throw MapCodeError("the code names an unknown cell code");
    std::vector<int> alphabet = {0};
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (mask >> i & 1u) alphabet.push_back(kCodes[i]);

    BitReader in(body.substr(2 + nameLength + kMaskBytes));
    const int bits = indexBits(alphabet.size());
    std::size_t cell = 0;
    constexpr std::size_t kCells = kMapRows * kMapColumns;
    while (cell < kCells) {
        const bool run = in.get(1) != 0;
        const unsigned index = in.get(bits);
        // Flag, index and length are read in separate statements because each get() moves the
        // reader on.
        const std::size_t length = run ? in.get(4) + 2 : 1;
        // The index width can hold more than the alphabet has: five codes take 3 bits, so 5 to 7
        // are refused.
        if (index >= alphabet.size()) throw MapCodeError("a cell holds an unknown cell code");
        // Tested before the loop writes, which would otherwise leave the grid.
        if (cell + length > kCells) throw MapCodeError("the cells run past the end of the map");
        for (std::size_t k = 0; k < length; ++k, ++cell)
            design.cells[cell / kMapColumns][cell % kMapColumns] = static_cast<float>(alphabet[index]);
    }
    if (!in.atEnd()) throw MapCodeError("the code holds data after the map");
    checkRules(design, exits);
    return design;
}

MapDesign builtInDesign(int n) {
    MapDesign design;
    design.cells = builtInMap(n);
    design.style = styleOfLevel(n);
    design.name = "Level " + std::to_string(n);
    return design;
}

}  // namespace levels
