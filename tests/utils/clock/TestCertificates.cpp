/*
 * Makes certificates with OpenSSL while a test runs and writes them as PEM files. An authority
 * creates its key and self-signed certificate when it is constructed and keeps both in memory,
 * since each server certificate it issues later is signed with them. Issuing a server certificate
 * makes a fresh key, and only the two written files outlive the call.
 */
#include "tests/utils/clock/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace testsupport {

namespace {

// OpenSSL reports failure through return values; this turns one into an exception that names the
// step.
void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("making a test certificate: ") + what);
}

// The caller owns the returned key and must release it with EVP_PKEY_free.
EVP_PKEY* NewKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Check(key != nullptr, "EC key");
    return key;
}

// X509_add_ext stores its own copy at the end of the list (-1), so the extension made here is
// freed again.
void AddExtension(X509* certificate, X509V3_CTX& context, int nid, const char* value) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension != nullptr, value);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Signed by `issuer` with `issuerKey`, or by itself when issuer is null.
X509* MakeCertificate(EVP_PKEY* key, const std::string& commonName, X509* issuer, EVP_PKEY* issuerKey,
                      const std::string& subjectAltName) {
    // Shared by all authorities in the process, so no two certificates of one issuer carry the
    // same serial number.
    static long serial = 1;
    X509* certificate = X509_new();
    Check(certificate != nullptr, "X509_new");
    // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial++);
    // Valid from an hour ago, so a small clock difference does not make it "not yet valid", until
    // 24 hours from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24L * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    // The issuer name is copied, so for a self-signed certificate the subject must be filled in
    // first.
    X509_set_issuer_name(certificate, issuer ? X509_get_subject_name(issuer) : name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The key identifiers are worked out from these two certificates. "hash" needs the public key
    // set above, and "keyid" reads the identifier that the issuer got from its own "hash"
    // extension.
    X509V3_set_ctx(&context, issuer ? issuer : certificate, certificate, nullptr, nullptr, 0);
    if (issuer) {
        AddExtension(certificate, context, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(certificate, context, NID_key_usage, "critical,digitalSignature");
        AddExtension(certificate, context, NID_ext_key_usage, "serverAuth");
        AddExtension(certificate, context, NID_subject_alt_name, subjectAltName.c_str());
        AddExtension(certificate, context, NID_authority_key_identifier, "keyid");
    } else {
        AddExtension(certificate, context, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(certificate, context, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(certificate, context, NID_subject_key_identifier, "hash");
    }
    // Signing comes last because the signature covers every field and extension set before.
    // X509_sign returns the signature's size, or 0 on failure.
    Check(X509_sign(certificate, issuerKey ? issuerKey : key, EVP_sha256()) > 0, "X509_sign");
    return certificate;
}

void WriteCertificate(const std::filesystem::path& path, X509* certificate) {
    FILE* file = std::fopen(path.c_str(), "w");
    Check(file != nullptr, "certificate file");
    const bool ok = PEM_write_X509(file, certificate) == 1;
    // Closed before the check, so a failed write does not leave the file open when Check throws.
    std::fclose(file);
    Check(ok, "PEM_write_X509");
}

void WriteKey(const std::filesystem::path& path, EVP_PKEY* key) {
    FILE* file = std::fopen(path.c_str(), "w");
    Check(file != nullptr, "key file");
    // No cipher and no password: the key is written unencrypted, so a server can load it without a
    // prompt.
    const bool ok = PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    std::fclose(file);
    Check(ok, "PEM_write_PrivateKey");
}

}  // namespace

// Owns both OpenSSL objects. The free functions accept null, so a constructor that throws halfway
// still cleans up properly.
struct TestCertificateAuthority::Keys {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    ~Keys() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

TestCertificateAuthority::TestCertificateAuthority(const std::filesystem::path& dir, const std::string& name)
    : _dir(dir), _caFile(dir / (name + "-ca.pem")), _keys(std::make_unique<Keys>()) {
    _keys->key = NewKey();
    _keys->certificate = MakeCertificate(_keys->key, name + " test authority", nullptr, nullptr, {});
    WriteCertificate(_caFile, _keys->certificate);
}

// Defined here because unique_ptr needs the complete Keys type to delete it.
TestCertificateAuthority::~TestCertificateAuthority() = default;

TestCertificateAuthority::ServerFiles TestCertificateAuthority::IssueServer(const std::string& fileStem,
                                                                            const std::string& subjectAltName) {
    EVP_PKEY* key = NewKey();
    X509* certificate = MakeCertificate(key, fileStem, _keys->certificate, _keys->key, subjectAltName);
    ServerFiles files{_dir / (fileStem + ".pem"), _dir / (fileStem + "-key.pem")};
    WriteCertificate(files.certificate, certificate);
    WriteKey(files.key, key);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return files;
}

}  // namespace testsupport
