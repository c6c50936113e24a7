// Throwaway certificates for the https tests of the network module, the test server and the online
// services: an authority made afresh in every run, and a server certificate it signs, for 127.0.0.1
// and localhost unless a test names others, so that no key is ever kept in the repository. A library of its own, linked only
// into the binaries that serve https.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <filesystem>
#include <memory>
#include <string>

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};

struct TestIdentity {
    std::unique_ptr<EVP_PKEY, KeyFree> key;
    std::unique_ptr<X509, CertificateFree> certificate;
};

TestIdentity MakeTestAuthority(const std::string& name);
// `names`: the certificate's subject alternative names.
TestIdentity IssueServerIdentity(const TestIdentity& authority, const char* names = "DNS:localhost,IP:127.0.0.1");
// The certificate as a CA file holds it.
std::string PemOf(X509& certificate);
// The key as a server's key file holds it, unencrypted.
std::string PemOf(EVP_PKEY& key);

// A server identity and the authority that signed it, written as the files a server and a client
// config name: "<name>-authority.pem", "<name>-certificate.pem" and "<name>-key.pem" in `folder`.
struct TestCertificateFiles {
    std::filesystem::path authority;
    std::filesystem::path certificate;
    std::filesystem::path key;
};
TestCertificateFiles WriteTestCertificateFiles(const std::filesystem::path& folder, const std::string& name,
                                               const TestIdentity& authority, const TestIdentity& server);
