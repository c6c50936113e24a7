/*
 * Builds X.509 identities in memory with OpenSSL and writes them out as PEM text. Both kinds start
 * as an unsigned certificate with a fresh P-256 key, then gain an issuer name and extensions, and
 * are signed last with the authority's key. The authority has to exist first, since the server's
 * certificate takes its issuer name, key identifier and signature from it.
 */
#include "tests/support/test_certificates.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <fstream>

namespace {

void AddExtension(X509& certificate, X509& issuer, int kind, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The context names the certificates from which values such as "hash" and "keyid:always" are
    // computed.
    X509V3_set_ctx(&context, &issuer, &certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, kind, value);
    // Appends a copy at the end (-1), so the extension made here still has to be freed.
    X509_add_ext(&certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Valid from an hour ago for a day, so that no clock skew between the two ends matters.
TestIdentity NewIdentity(const std::string& commonName, long serial) {
    TestIdentity identity{std::unique_ptr<EVP_PKEY, KeyFree>(EVP_EC_gen("P-256")),
                          std::unique_ptr<X509, CertificateFree>(X509_new())};
    X509* certificate = identity.certificate.get();
    // Extensions are allowed only in version 3 certificates.
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, identity.key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    return identity;
}

// The text written into `memory`, which it frees.
std::string TextOf(BIO* memory) {
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory, &text);
    // The bytes belong to the BIO and carry no terminator, so they are copied by length before it
    // is freed.
    std::string pem(text, static_cast<size_t>(length));
    BIO_free(memory);
    return pem;
}

}  // namespace

TestIdentity MakeTestAuthority(const std::string& name) {
    TestIdentity authority = NewIdentity(name, 1);
    X509& certificate = *authority.certificate;
    X509_set_issuer_name(&certificate, X509_get_subject_name(&certificate));
    AddExtension(certificate, certificate, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate, certificate, NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(certificate, certificate, NID_subject_key_identifier, "hash");
    // The signature covers the names and extensions, so it comes after all of them.
    X509_sign(&certificate, authority.key.get(), EVP_sha256());
    return authority;
}

TestIdentity IssueServerIdentity(const TestIdentity& authority, const char* names) {
    // Serial 2, because the authority's own certificate already has 1 under the same issuer name.
    TestIdentity server = NewIdentity("localhost", 2);
    X509& certificate = *server.certificate;
    X509& issuer = *authority.certificate;
    X509_set_issuer_name(&certificate, X509_get_subject_name(&issuer));
    AddExtension(certificate, issuer, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate, issuer, NID_ext_key_usage, "serverAuth");
    AddExtension(certificate, issuer, NID_subject_alt_name, names);
    // Taken from the authority's subject key identifier, which MakeTestAuthority adds for it;
    // "always" makes the extension fail without one.
    AddExtension(certificate, issuer, NID_authority_key_identifier, "keyid:always");
    X509_sign(&certificate, authority.key.get(), EVP_sha256());
    return server;
}

std::string PemOf(X509& certificate) {
    BIO* memory = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(memory, &certificate);
    return TextOf(memory);
}

std::string PemOf(EVP_PKEY& key) {
    BIO* memory = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(memory, &key, nullptr, nullptr, 0, nullptr, nullptr);
    return TextOf(memory);
}

TestCertificateFiles WriteTestCertificateFiles(const std::filesystem::path& folder, const std::string& name,
                                               const TestIdentity& authority, const TestIdentity& server) {
    const TestCertificateFiles files{folder / (name + "-authority.pem"), folder / (name + "-certificate.pem"),
                                     folder / (name + "-key.pem")};
    // Each temporary stream closes at the end of its statement, so the files are written out
    // before the paths are returned.
    std::ofstream(files.authority) << PemOf(*authority.certificate);
    std::ofstream(files.certificate) << PemOf(*server.certificate);
    std::ofstream(files.key) << PemOf(*server.key);
    return files;
}
