#pragma once
// Certificates made at test time with OpenSSL: certificate authorities and
// server certificates they sign, written as PEM files.
#include <filesystem>
#include <memory>
#include <string>

namespace testsupport {

class TestCertificateAuthority {
public:
    // A self-signed authority named `name`; its certificate is written to
    // `dir`/`name`-ca.pem.
    TestCertificateAuthority(const std::filesystem::path& dir, const std::string& name);
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    const std::filesystem::path& CertificateFile() const { return _caFile; }

    struct ServerFiles {
        std::filesystem::path certificate;
        std::filesystem::path key;
    };
    // A server certificate for `subjectAltName` ("IP:127.0.0.1", "DNS:other.example")
    // signed by this authority, with its key.
    ServerFiles IssueServer(const std::string& fileStem, const std::string& subjectAltName);

private:
    struct Keys;
    std::filesystem::path _dir;
    std::filesystem::path _caFile;
    std::unique_ptr<Keys> _keys;
};

}  // namespace testsupport
