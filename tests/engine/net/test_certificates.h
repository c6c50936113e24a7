// Throwaway certificates for the https tests: an authority made afresh in every run, and a server
// certificate it signs for 127.0.0.1 and localhost, so that no key is ever kept in the repository.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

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
TestIdentity IssueServerIdentity(const TestIdentity& authority);
// The certificate as a CA file holds it.
std::string PemOf(X509& certificate);
