#define IDD_BOLD 300
#define IDC_NAME 30
#define IDC_PANEL 31
#define IDC_SWITCH 32
#define IDC_NESTED 33
