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
  int16_t SellerCount = 0, BuyerCount = 0, GoodsCount = 0, CreditorCount = 0;
  PartyRecord SellerTable[MaxSellers + 1];      // 1..SellerCount
  PartyRecord CreditorTable[MaxCreditors + 1];  // 1..CreditorCount
  BuyerRecord BuyerPage[BuyerPageSize + 1];     // 1..15
};

extern DatabaseRecord Database;
