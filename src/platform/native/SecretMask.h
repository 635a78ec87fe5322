#pragma once
// Hides secrets in text bound for a log: the exact texts registered as secret (a start-up key, a
// login response, order data), the values of secret-looking keys ("sig=…", "\"token\":\"…\"",
// "\"token\":{…}"), "Bearer" tokens and mobile phone numbers. Every log line of the platform and
// the game goes through one.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::native {

class SecretMask {
  public:
    static constexpr std::string_view kHidden = "***";
    // Shorter texts are too common to hide everywhere they occur.
    static constexpr std::size_t kMinSecretLength = 4;

    // The process-wide mask that log writers use.
    static SecretMask& shared();

    // Hides this exact text from now on (ignored when shorter than kMinSecretLength).
    void add(std::string_view secret);
    void clear() {
        secrets_.clear();
        ++version_;
    }
    // Changes whenever the registered texts do: a line masked under one version stays masked the
    // same way while it holds.
    std::uint64_t version() const { return version_; }

    // Registered secrets first, then key/value pairs, tokens and phone numbers.
    std::string apply(std::string_view line) const;
    // The same on the line itself; a line with nothing to hide is left as it is, uncopied.
    void maskInPlace(std::string& line) const;
    // Only the registered secrets; lets a caller combine masks before the patterns cut texts up.
    std::string hideSecrets(std::string_view line) const;

    // Only the key/value, token and phone-number rules, for callers without registered secrets.
    static std::string maskPatterns(std::string_view line);

  private:
    void hideSecretsInPlace(std::string& line) const;
    // Writes the masked text to out and returns true when something was hidden; out is left
    // untouched otherwise.
    static bool maskPatternsInto(std::string_view line, std::string& out);

    std::vector<std::string> secrets_;  // longest first, so a secret inside another goes with it
    std::uint64_t version_ = 0;
};

}  // namespace platform::native
