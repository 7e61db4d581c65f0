#define IDD_TIPS 200
#define IDC_PUSH 20
#define IDC_CHECK 21
#define IDC_TEXT 22
