/*
 * Throws the database and abort exceptions and checks their types, with the engine code still
 * reachable after a catch by the base class.
 */
#include "platform/rtl/exceptions.h"

#include <gtest/gtest.h>

TEST(Exceptions, DatabaseErrorCarriesEngineCode) {
  try {
    throw rtl::EDatabaseError("Key violation.", 9729);
  } catch (const rtl::Exception& e) {
    auto* db = dynamic_cast<const rtl::EDatabaseError*>(&e);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->ErrorCode(), 9729);
    EXPECT_EQ(e.Message(), "Key violation.");
  }
}

TEST(Exceptions, AbortIsSilentKind) { EXPECT_THROW(rtl::Abort(), rtl::EAbort); }
