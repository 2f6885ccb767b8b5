// VELTRAX's picture of the data file: the counts, the sellers and creditors in memory,
// and the page of buyers being shown. Buyers and goods otherwise stay in the file.
#pragma once
#include <cstdint>
#include <string>

#include "veltrax/kit/records.h"

inline constexpr int MaxSellers = 15;
inline constexpr int MaxCreditors = 90;
inline constexpr int BuyerPageSize = 15;

struct DatabaseRecord {
  std::string DataFileName;  // empty: no file loaded
  // 32-bit, so that a file of more than 32 767 buyers or goods is counted and paged as it is.
  int32_t SellerCount = 0, BuyerCount = 0, GoodsCount = 0, CreditorCount = 0;
  PartyRecord SellerTable[MaxSellers + 1];      // 1..SellerCount
  PartyRecord CreditorTable[MaxCreditors + 1];  // 1..CreditorCount
  BuyerRecord BuyerPage[BuyerPageSize + 1];     // 1..15
};

extern DatabaseRecord Database;
