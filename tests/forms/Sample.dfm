object FrmSample: TFrmSample
  Left = 727
  Top = 207
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = '数据抽取'
  ClientHeight = 456
  ClientWidth = 383
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold]
  OldCreateOrder = False
  Position = poMainFormCenter
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 56
    Top = 24
    Width = 65
    Height = 13
    AutoSize = False
    Caption = '源文件名'
  end
  object GridTrace: TStringGrid
    Left = 40
    Top = 80
    Width = 283
    Height = 281
    ColCount = 4
    DefaultRowHeight = 24
    FixedCols = 2
    RowCount = 30
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goEditing]
    ScrollBars = ssBoth
    TabOrder = 0
  end
  object EdtSourceFile: TEdit
    Left = 128
    Top = 24
    Width = 137
    Height = 21
    TabOrder = 1
  end
  object OK: TButton
    Left = 40
    Top = 384
    Width = 75
    Height = 25
    Caption = '确认'
    Default = True
    ModalResult = 1
    TabOrder = 5
    OnClick = OKClick
  end
  object Cancel: TButton
    Left = 144
    Top = 384
    Width = 75
    Height = 25
    Cancel = True
    Caption = '取消'
    ModalResult = 2
    TabOrder = 6
  end
  object OpenDlg: TOpenDialog
    DefaultExt = '.sgy'
    Filter = 'SEGY数据(*.sgy,*.segy)|*.sgy;*.segy'
    Left = 8
    Top = 8
  end
end
