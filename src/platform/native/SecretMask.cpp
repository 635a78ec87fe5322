#include "platform/native/SecretMask.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform::native {

namespace {

// Key names after normalising (lower case, no '_' or '-', no trailing version such as "_v2").
constexpr std::array<std::string_view, 27> kSecretKeys = {
    "sig",       "sign",    "signature",  "token",      "accesstoken", "refreshtoken", "sessionkey",
    "sessionid", "session", "password",   "passwd",     "pwd",         "pass",         "secret",
    "appkey",    "sdkkey",  "apikey",     "privatekey", "usersig",     "phone",        "mobile",
    "tel",       "smscode", "verifycode", "authcode",   "orderid",     "receipt"};
// A key ending in one of these is secret whatever comes before ("userSig", "clientSecret").
constexpr std::array<std::string_view, 6> kSecretSuffixes = {"sig",      "token",      "secret",
                                                             "password", "privatekey", "apikey"};

bool isKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string normalisedKey(std::string_view key) {
    std::string out;
    for (char c : key)
        if (c != '_' && c != '-')
            out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // "sig_v2", "tokenV3": the version does not change what the value is.
    std::size_t digits = out.size();
    while (digits > 0 && isDigit(out[digits - 1]))
        --digits;
    if (digits < out.size() && digits >= 2 && out[digits - 1] == 'v') out.resize(digits - 1);
    return out;
}

bool isSecretKey(std::string_view key) {
    const std::string k = normalisedKey(key);
    if (std::find(kSecretKeys.begin(), kSecretKeys.end(), k) != kSecretKeys.end()) return true;
    return std::any_of(kSecretSuffixes.begin(), kSecretSuffixes.end(), [&](std::string_view suffix) {
        return k.size() > suffix.size() && k.compare(k.size() - suffix.size(), suffix.size(), suffix) == 0;
    });
}

bool endsValue(char c) {
    return c == '&' || c == ',' || c == ';' || c == '}' || c == ']' || c == ')' ||
           std::isspace(static_cast<unsigned char>(c));
}

// End of a quoted text starting at its opening quote s[p]: the closing quote, or the end.
std::size_t quotedEnd(std::string_view s, std::size_t p) {
    const char quote = s[p++];
    while (p < s.size() && s[p] != quote)
        p += (s[p] == '\\' && p + 1 < s.size()) ? 2 : 1;
    return std::min(p, s.size());
}

// End of an object or array starting at s[p] ('{' or '['), past its closing bracket; the end of
// the text when it never closes. Brackets inside quoted texts do not count.
std::size_t nestedEnd(std::string_view s, std::size_t p) {
    std::size_t depth = 0;
    while (p < s.size()) {
        const char c = s[p];
        if (c == '"' || c == '\'') {
            p = quotedEnd(s, p);
            if (p < s.size()) ++p;
            continue;
        }
        if (c == '{' || c == '[') ++depth;
        if ((c == '}' || c == ']') && --depth == 0) return p + 1;
        ++p;
    }
    return s.size();
}

// After a secret key ending at keyEnd: returns where its value ends and sets valueStart, or npos
// when no value follows the key.
std::size_t secretValue(std::string_view s, std::size_t keyEnd, std::size_t& valueStart) {
    std::size_t p = keyEnd;
    if (p < s.size() && (s[p] == '"' || s[p] == '\'')) ++p;
    while (p < s.size() && isBlank(s[p]))
        ++p;
    if (p >= s.size() || (s[p] != '=' && s[p] != ':')) return std::string_view::npos;
    ++p;
    while (p < s.size() && isBlank(s[p]))
        ++p;
    if (p >= s.size()) return std::string_view::npos;
    valueStart = p;
    // An object or array value goes whole: its members need not have secret names of their own.
    if (s[p] == '{' || s[p] == '[') return nestedEnd(s, p);
    if (s[p] == '"' || s[p] == '\'') {
        valueStart = p + 1;
        return quotedEnd(s, p);
    }
    while (p < s.size() && !endsValue(s[p]) && s[p] != '"' && s[p] != '\'')
        ++p;
    return p;
}

// A mainland mobile number (1, then 3 to 9, then nine digits) at s[i]: "13812345678",
// "+86 138 1234 5678", "138-1234-5678", "+8613812345678". Returns its end, or npos. The caller
// checks the left boundary.
std::size_t phoneEnd(std::string_view s, std::size_t i) {
    auto separator = [&](std::size_t& p) {
        if (p < s.size() && (s[p] == ' ' || s[p] == '-')) ++p;
    };
    std::size_t p = i;
    if (s.substr(p, 3) == "+86") {
        p += 3;
        separator(p);
    }
    if (p + 1 >= s.size() || s[p] != '1' || s[p + 1] < '3' || s[p + 1] > '9') return std::string_view::npos;
    for (std::size_t group : {3u, 4u, 4u}) {
        if (group == 4) separator(p);
        for (std::size_t d = 0; d < group; ++d, ++p)
            if (p >= s.size() || !isDigit(s[p])) return std::string_view::npos;
    }
    if (p < s.size() && isKeyChar(s[p])) return std::string_view::npos;
    return p;
}

// "Bearer <token>": returns where the token ends and sets tokenStart, or npos.
std::size_t bearerToken(std::string_view s, std::size_t wordEnd, std::string_view word,
                        std::size_t& tokenStart) {
    if (word.size() != 6) return std::string_view::npos;
    std::string lower(word);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower != "bearer") return std::string_view::npos;
    std::size_t p = wordEnd;
    if (p >= s.size() || !isBlank(s[p])) return std::string_view::npos;
    while (p < s.size() && isBlank(s[p]))
        ++p;
    tokenStart = p;
    // A token is made of letters, digits and "-._~+/=" and, unlike a word, holds more than letters.
    bool notAWord = false;
    for (; p < s.size(); ++p) {
        const char c = s[p];
        if (std::isalpha(static_cast<unsigned char>(c))) continue;
        if (!isDigit(c) && std::string_view("-._~+/=").find(c) == std::string_view::npos) break;
        notAWord = true;
    }
    return notAWord ? p : std::string_view::npos;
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
    ++version_;
    std::stable_sort(secrets_.begin(), secrets_.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

std::string SecretMask::apply(std::string_view line) const {
    std::string out(line);
    maskInPlace(out);
    return out;
}

void SecretMask::maskInPlace(std::string& line) const {
    hideSecretsInPlace(line);
    std::string out;
    if (maskPatternsInto(line, out)) line = std::move(out);
}

std::string SecretMask::hideSecrets(std::string_view line) const {
    std::string out(line);
    hideSecretsInPlace(out);
    return out;
}

void SecretMask::hideSecretsInPlace(std::string& line) const {
    for (const std::string& secret : secrets_) {
        for (std::size_t at = line.find(secret); at != std::string::npos;
             at = line.find(secret, at + kHidden.size())) {
            line.replace(at, secret.size(), kHidden);
        }
    }
}

std::string SecretMask::maskPatterns(std::string_view s) {
    std::string out;
    if (!maskPatternsInto(s, out)) out.assign(s);
    return out;
}

// Most lines hide nothing: the text is only copied out once a part of it is hidden.
bool SecretMask::maskPatternsInto(std::string_view s, std::string& out) {
    bool hid = false;
    std::size_t kept = 0;  // where the text not yet copied out starts
    auto hide = [&](std::size_t from, std::size_t to) {
        if (!hid) out.reserve(s.size());
        hid = true;
        out.append(s.substr(kept, from - kept)).append(kHidden);
        kept = to;
    };
    std::size_t i = 0;
    while (i < s.size()) {
        const bool wordStart = i == 0 || (!isKeyChar(s[i - 1]) && s[i - 1] != '+');
        if (wordStart && (s[i] == '+' || s[i] == '1')) {
            if (std::size_t end = phoneEnd(s, i); end != std::string_view::npos) {
                hide(i, end);
                i = end;
                continue;
            }
        }
        if (isKeyChar(s[i]) && (i == 0 || !isKeyChar(s[i - 1]))) {
            std::size_t end = i;
            while (end < s.size() && isKeyChar(s[end]))
                ++end;
            std::string_view word = s.substr(i, end - i);
            std::size_t valueStart = 0;
            std::size_t valueEnd =
                isSecretKey(word) ? secretValue(s, end, valueStart) : std::string_view::npos;
            if (valueEnd == std::string_view::npos) valueEnd = bearerToken(s, end, word, valueStart);
            if (valueEnd != std::string_view::npos && valueEnd > valueStart) {
                hide(valueStart, valueEnd);
                i = valueEnd;
                continue;
            }
            i = end;
            continue;
        }
        ++i;
    }
    if (hid) out.append(s.substr(kept));
    return hid;
}

}  // namespace platform::native
