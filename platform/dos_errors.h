// DOS error numbers, and errno turned into them in one place.
#pragma once

// DOS error numbers as the run-time reports them.
enum DosError : int {
  DosOk = 0,
  DosFileNotFound = 2,
  DosPathNotFound = 3,
  DosTooManyOpenFiles = 4,
  DosAccessDenied = 5,
  DosInvalidDrive = 15,
  DosNoMoreFiles = 18,
  DosFileExists = 80,
  DosDiskReadError = 100,
  DosDiskWriteError = 101,
  DosFileNotOpen = 103,
  DosWriteProtected = 150,
  DosDriveNotReady = 152,
  DosPrinterOutOfPaper = 159,
  DosDeviceWriteFault = 160,
  DosHardwareFailure = 162,
};

// The one place where errno becomes a DOS error number.
int DosErrorFromErrno(int err);
