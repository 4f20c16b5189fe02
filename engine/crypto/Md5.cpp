// MD5 through OpenSSL's EVP digest interface.
#include "engine/crypto/Md5.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/Exception.h"

namespace engine {

Md5::Digest Md5::Compute(std::string_view bytes) {
  // The unique_ptr frees the context on every way out, the throw included.
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  Digest digest{};
  unsigned int length = 0;
  // Evaluation stops at the first failure, so a null context is never used. The length must match
  // the digest's 16 bytes.
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest.data(), &length) != 1 || length != digest.size())
    throw Exception("Md5: the crypto library could not compute the digest");
  return digest;
}

}  // namespace engine
