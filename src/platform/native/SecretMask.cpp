#include "platform/native/SecretMask.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform::native {

namespace {

// Compared lower-cased against whole key names.
constexpr std::array<std::string_view, 27> kSecretKeys = {
    "sig",        "sign",        "signature", "token",      "accesstoken", "access_token", "refreshtoken",
    "sessionkey", "session_key", "sessionid", "session_id", "session",     "password",     "passwd",
    "pwd",        "secret",      "appkey",    "sdkkey",     "phone",       "mobile",       "tel",
    "smscode",    "verifycode",  "authcode",  "orderid",    "order_id",    "receipt"};

bool isKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSecretKey(std::string_view key) {
    std::string lower(key);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::find(kSecretKeys.begin(), kSecretKeys.end(), lower) != kSecretKeys.end();
}

bool endsValue(char c) {
    return c == '&' || c == ',' || c == ';' || c == '}' || c == ']' || c == ')' ||
           std::isspace(static_cast<unsigned char>(c));
}

// After a secret key at [i, keyEnd): returns where its value ends and sets valueStart, or npos
// when no plain value follows ("key" alone, or a nested object whose members are masked one by one).
std::size_t secretValue(std::string_view s, std::size_t keyEnd, std::size_t& valueStart) {
    std::size_t p = keyEnd;
    if (p < s.size() && (s[p] == '"' || s[p] == '\'')) ++p;
    while (p < s.size() && s[p] == ' ')
        ++p;
    if (p >= s.size() || (s[p] != '=' && s[p] != ':')) return std::string_view::npos;
    ++p;
    while (p < s.size() && s[p] == ' ')
        ++p;
    if (p >= s.size() || s[p] == '{' || s[p] == '[') return std::string_view::npos;
    if (s[p] == '"' || s[p] == '\'') {
        char quote = s[p++];
        valueStart = p;
        while (p < s.size() && s[p] != quote)
            p += (s[p] == '\\' && p + 1 < s.size()) ? 2 : 1;
        return std::min(p, s.size());
    }
    valueStart = p;
    while (p < s.size() && !endsValue(s[p]) && s[p] != '"' && s[p] != '\'')
        ++p;
    return p;
}

}  // namespace

SecretMask& SecretMask::shared() {
    static SecretMask mask;
    return mask;
}

void SecretMask::add(std::string_view secret) {
    if (secret.size() < kMinSecretLength) return;
    if (std::find(secrets_.begin(), secrets_.end(), secret) != secrets_.end()) return;
    secrets_.emplace_back(secret);
    std::stable_sort(secrets_.begin(), secrets_.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

std::string SecretMask::apply(std::string_view line) const {
    return maskPatterns(hideSecrets(line));
}

std::string SecretMask::hideSecrets(std::string_view line) const {
    std::string out(line);
    for (const std::string& secret : secrets_) {
        for (std::size_t at = out.find(secret); at != std::string::npos;
             at = out.find(secret, at + kHidden.size())) {
            out.replace(at, secret.size(), kHidden);
        }
    }
    return out;
}

std::string SecretMask::maskPatterns(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        if (isKeyChar(s[i]) && (i == 0 || !isKeyChar(s[i - 1]))) {
            std::size_t end = i;
            while (end < s.size() && isKeyChar(s[end]))
                ++end;
            std::string_view word = s.substr(i, end - i);
            std::size_t valueStart = 0;
            std::size_t valueEnd =
                isSecretKey(word) ? secretValue(s, end, valueStart) : std::string_view::npos;
            if (valueEnd != std::string_view::npos && valueEnd > valueStart) {
                out.append(s.substr(i, valueStart - i));
                out.append(kHidden);
                i = valueEnd;
                continue;
            }
            // Mobile numbers: eleven digits starting with 1, not part of a longer number or word.
            if (word.size() == 11 && word[0] == '1' && std::all_of(word.begin(), word.end(), isDigit)) {
                out.append(kHidden);
            } else {
                out.append(word);
            }
            i = end;
            continue;
        }
        out.push_back(s[i++]);
    }
    return out;
}

}  // namespace platform::native
