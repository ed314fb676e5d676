/*
 * Binary archive in little-endian order. The writer appends integers, doubles as raw bits, escaped
 * counts and texts to a byte vector. The reader walks a buffer through Take, which checks each
 * size against what remains. The reader keeps only its first error; once one is set, every read
 * returns false without moving, so a caller can read a whole record and test Ok() once. Texts are
 * always written in the UTF-16 form, but the reader also accepts the 8-bit form, decoded with the
 * system code page.
 */
#include "model/Archive.h"

#include "model/TextCodec.h"

#include <cstring>
#include <limits>

namespace {

// Each escape sits where a short field would hold its largest value and announces that a wider
// field follows.
constexpr std::uint8_t kByteLengthEscape = 0xFF;
constexpr std::uint16_t kUnicodeMarker = 0xFFFE;
constexpr std::uint16_t kWordEscape = 0xFFFF;
constexpr std::uint32_t kDwordEscape = 0xFFFFFFFF;
// Longest text the archive accepts, in characters.
constexpr std::uint64_t kMaxStringLength = std::numeric_limits<std::int32_t>::max();

} // namespace

void CArchiveWriter::WriteU8(std::uint8_t v) {
    m_bytes.push_back(v);
}

// Emits the low size bytes, lowest first: WriteU16(0x1234) appends 0x34 then 0x12. The size is at
// most 8, the width of v.
void CArchiveWriter::WriteLittleEndian(std::uint64_t v, std::size_t size) {
    std::uint8_t bytes[sizeof v];
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(v >> 8 * i);
    WriteBytes(bytes, size);
}

void CArchiveWriter::WriteU16(std::uint16_t v) {
    WriteLittleEndian(v, sizeof v);
}

void CArchiveWriter::WriteU32(std::uint32_t v) {
    WriteLittleEndian(v, sizeof v);
}

// The double's eight bytes go out unchanged, so -0 and NaN payloads survive a round trip through
// ReadDouble.
void CArchiveWriter::WriteDouble(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    WriteLittleEndian(bits, sizeof bits);
}

void CArchiveWriter::WriteBytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), p, p + size);
}

// Counts below 0xFFFF take two bytes; larger ones follow the escape. For example, 70000 becomes FF
// FF, then 70 11 01 00.
void CArchiveWriter::WriteCount(std::uint32_t count) {
    if (count < kWordEscape) {
        WriteU16(static_cast<std::uint16_t>(count));
        return;
    }
    WriteU16(kWordEscape);
    WriteU32(count);
}

void CArchiveWriter::WriteString(const std::wstring& s) {
    std::vector<std::uint16_t> units = EncodeUtf16(s);
    // The layout is the byte 0xFF, then the marker 0xFFFE (bytes FE FF), then the length in UTF-16
    // units. Ten units give FF FE FF 0A followed by twenty bytes of text.
    WriteU8(kByteLengthEscape);
    WriteU16(kUnicodeMarker);
    std::size_t n = units.size();
    if (n < kByteLengthEscape) {
        WriteU8(static_cast<std::uint8_t>(n));
    } else {
        WriteU8(kByteLengthEscape);
        // Lengths of 0xFFFE and above use the escape 0xFFFF and a uint32. For example, 70000 units
        // give FF FE FF FF FF FF, then 70 11 01 00.
        if (n < kUnicodeMarker) {
            WriteU16(static_cast<std::uint16_t>(n));
        } else {
            WriteU16(kWordEscape);
            WriteU32(static_cast<std::uint32_t>(n));
        }
    }
    for (std::uint16_t unit : units)
        WriteU16(unit);
}

// Only the first error is kept, so a later failure cannot replace the cause of the first.
void CArchiveReader::Fail(ArchiveError error) {
    if (m_error == ArchiveError::None)
        m_error = error;
}

// Returns a pointer into the buffer and moves past size bytes. A read past the end sets Format and
// moves nothing.
const std::uint8_t* CArchiveReader::Take(std::size_t size) {
    if (!Ok())
        return nullptr;
    if (size > Remaining()) {
        Fail(ArchiveError::Format);
        return nullptr;
    }
    const std::uint8_t* p = m_data + m_pos;
    m_pos += size;
    return p;
}

// The destination is written only when all size bytes are present; otherwise it is left as it was.
bool CArchiveReader::ReadBytes(void* data, std::size_t size) {
    const std::uint8_t* p = Take(size);
    if (p == nullptr)
        return false;
    std::memcpy(data, p, size);
    return true;
}

template <class T> bool CArchiveReader::ReadLittleEndian(T& v) {
    const std::uint8_t* bytes = Take(sizeof(T));
    if (bytes == nullptr)
        return false;
    std::uint64_t x = 0;
    // Builds the value from the last byte down: bytes 34 12 give 0x1234.
    for (std::size_t i = sizeof(T); i-- > 0;)
        x = x << 8 | bytes[i];
    v = static_cast<T>(x);
    return true;
}

bool CArchiveReader::ReadU8(std::uint8_t& v) {
    return ReadLittleEndian(v);
}

bool CArchiveReader::ReadU16(std::uint16_t& v) {
    return ReadLittleEndian(v);
}

bool CArchiveReader::ReadU32(std::uint32_t& v) {
    return ReadLittleEndian(v);
}

bool CArchiveReader::ReadI32(std::int32_t& v) {
    return ReadLittleEndian(v);
}

bool CArchiveReader::ReadDouble(double& v) {
    std::uint64_t bits;
    if (!ReadLittleEndian(bits))
        return false;
    std::memcpy(&v, &bits, sizeof v);
    return true;
}

// Reads what WriteCount wrote: a uint16, followed by a uint32 only when the uint16 is the escape.
bool CArchiveReader::ReadCount(std::uint32_t& count) {
    std::uint16_t word;
    if (!ReadU16(word))
        return false;
    if (word != kWordEscape) {
        count = word;
        return true;
    }
    return ReadU32(count);
}

// Length prefix of a text: one byte below 0xFF; else a uint16, where 0xFFFE is the marker of
// the UTF-16 form (after which the length starts over with one byte) and 0xFFFF announces a
// uint32; a uint32 of 0xFFFFFFFF announces a uint64.
bool CArchiveReader::ReadStringLength(std::uint64_t& length, bool& utf16) {
    utf16 = false;
    std::uint16_t word;
    for (;;) {
        std::uint8_t byte;
        if (!ReadU8(byte))
            return false;
        if (byte < kByteLengthEscape) {
            length = byte;
            return true;
        }
        if (!ReadU16(word))
            return false;
        // A second marker is not treated as a marker again; 0xFFFE then counts as a uint16 length,
        // like any other word below the escape.
        if (word != kUnicodeMarker || utf16)
            break;
        utf16 = true;
    }
    if (word < kWordEscape) {
        length = word;
        return true;
    }
    std::uint32_t dword;
    if (!ReadU32(dword))
        return false;
    if (dword < kDwordEscape) {
        length = dword;
        return true;
    }
    // Reached only after a uint32 of 0xFFFFFFFF, so the length is a uint64.
    return ReadLittleEndian(length);
}

bool CArchiveReader::ReadString(std::wstring& s) {
    std::uint64_t length;
    bool utf16;
    if (!ReadStringLength(length, utf16))
        return false;
    // A UTF-16 length counts characters: 2^31 or more is a text the archive cannot hold,
    // whatever follows. An 8-bit length counts bytes, which must be there like any others.
    if (utf16 && length > kMaxStringLength) {
        Fail(ArchiveError::Generic);
        return false;
    }
    // Checked before anything is allocated: a length beyond the end of the file is a file
    // cut short, however large the length claims to be.
    const std::uint64_t size = utf16 ? length * 2 : length;
    const std::uint8_t* bytes = Take(size);
    if (bytes == nullptr)
        return false;
    if (utf16) {
        // Units are rebuilt from little-endian byte pairs, matching WriteU16.
        std::vector<std::uint16_t> units(length);
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<std::uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
        s = DecodeUtf16(units);
        return true;
    }
    std::wstring text;
    // The 8-bit form counts bytes. A text the system code page cannot decode fails as Generic, not
    // Format.
    if (!DecodeSystemCodePage(std::string_view(reinterpret_cast<const char*>(bytes), size), text)) {
        Fail(ArchiveError::Generic);
        return false;
    }
    s = std::move(text);
    return true;
}
