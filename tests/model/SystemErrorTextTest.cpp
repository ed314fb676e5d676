// The Japanese reasons of failed file operations, and their way through UTF-8.
#include "model/SystemErrorText.h"
#include "model/TextCodec.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Pairs an errno value with the exact Japanese text expected for it.
struct ReasonCase {
    int code;
    const wchar_t* text;
};

class SystemErrorTexts : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(SystemErrorTexts, AreJapaneseAndSurviveUtf8) {
    const ReasonCase& c = GetParam();
    EXPECT_EQ(SystemErrorText(c.code), c.text);
    // Encoding to UTF-8 and decoding back must return the text unchanged.
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(SystemErrorText(c.code))), c.text);
}

// EACCES and EPERM share one text, and an unknown code such as 9999 gets a generic message with
// its number.
INSTANTIATE_TEST_SUITE_P(
    Codes, SystemErrorTexts,
    ::testing::Values(ReasonCase{ENOENT, L"ファイルまたはフォルダーが見つかりません。"},
                      ReasonCase{EACCES, L"アクセスが拒否されました。"},
                      ReasonCase{EPERM, L"アクセスが拒否されました。"},
                      ReasonCase{ENOSPC, L"ディスクの空き領域が不足しています。"},
                      ReasonCase{EROFS, L"読み取り専用のディスクです。"},
                      ReasonCase{EINTR, L"処理が中断されました。"},
                      ReasonCase{EBADF, L"ファイル ハンドルが無効です。"},
                      ReasonCase{9999, L"システム エラー（番号 9999）が発生しました。"}));

TEST(DecodeUtf8, ReplacesWhatIsNotUtf8) {
    // 0xFF never occurs in UTF-8 and becomes one U+FFFD. The literal is split so that b is not
    // read as part of the hex escape.
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b"),
              L"a\uFFFDb");
    EXPECT_EQ(DecodeUtf8(""), L"");
}

} // namespace
