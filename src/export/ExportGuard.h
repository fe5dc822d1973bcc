#pragma once

namespace exporting {

// Holds the controller's "export in progress" flag for one export, released on every way out.
class ExportGuard {
  public:
    explicit ExportGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~ExportGuard() { flag_ = false; }
    ExportGuard(const ExportGuard&) = delete;
    ExportGuard& operator=(const ExportGuard&) = delete;

  private:
    bool& flag_;
};

}  // namespace exporting
